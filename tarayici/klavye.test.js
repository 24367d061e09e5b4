"use strict";
// The pages by keyboard and to a screen reader: a refused form's error in view and in
// focus, a visible focus ring on every file box, and a name for every form control.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum } = require("./yolculuk");
const { ornekAjansiAc, ornekAyRaporu, musteriGrubu } = require("./adimlar");

// A sample customer with no saved rates.
const MUSTERI = "Pırılcık Mutfak Eşyaları";
const SEKME_SINIRI = 400;

async function ayarlaraGit(sayfa) {
  await musteriGrubu(sayfa, MUSTERI).getByRole("link", { name: "Ayarlar" }).click();
  await sayfa.getByRole("heading", { level: 1, name: `Müşteri ayarları: ${MUSTERI}` }).waitFor();
}

// Presses Tab until the element has the focus; fails when the keyboard never gets there.
async function sekmeyleUlas(sayfa, hedef) {
  const tutamak = await hedef.elementHandle();
  for (let i = 0; i < SEKME_SINIRI; ++i) {
    await sayfa.keyboard.press("Tab");
    if (await tutamak.evaluate((e) => e === document.activeElement)) return;
  }
  assert.fail(`Tab never reached ${await hedef.evaluate((e) => e.outerHTML.slice(0, 120))}`);
}

// Every file box of the page, reached by Tab, shows a focus ring of its own: the real
// input is transparent over it.
async function dosyaKutulariOdakta(sayfa, yer) {
  const girdiler = sayfa.locator(".dosya input[type=file]");
  const adet = await girdiler.count();
  assert.ok(adet > 0, `${yer}: no file box`);
  for (let i = 0; i < adet; ++i) {
    await sekmeyleUlas(sayfa, girdiler.nth(i));
    const halka = await girdiler.nth(i).evaluate((g) => {
      const stil = getComputedStyle(g.closest(".dosya"));
      return {
        cizgi: stil.outlineStyle !== "none" && parseFloat(stil.outlineWidth) > 0,
        golge: stil.boxShadow !== "none",
        id: g.id,
      };
    });
    assert.ok(halka.cizgi || halka.golge, `${yer}: the box of #${halka.id} shows no focus`);
  }
}

// The form controls on screen that have no accessible name, as the browser's
// accessibility tree gives them.
async function adsizDenetimler(sayfa) {
  const cdp = await sayfa.context().newCDPSession(sayfa);
  try {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const denetim = new Set(["textbox", "searchbox", "combobox", "listbox", "checkbox", "radio"]);
    const denetimler = nodes.filter((n) => !n.ignored && denetim.has(n.role?.value));
    const adsiz = denetimler.filter((n) => !(n.name?.value ?? "").trim());
    const adlar = await Promise.all(
      adsiz.map(async (n) => {
        const { node } = await cdp.send("DOM.describeNode", { backendNodeId: n.backendDOMNodeId });
        const ad = node.attributes[node.attributes.indexOf("name") + 1];
        return `${n.role.value} ${ad}`;
      }),
    );
    return { adet: denetimler.length, adsiz: adlar };
  } finally {
    await cdp.detach();
  }
}

// Opens every closed extra row of the page's forms with "Satır ekle", which goes once
// they are all open.
async function butunSatirlar(sayfa) {
  const dugme = sayfa.getByRole("button", { name: "Satır ekle" }).first();
  for (let i = 0; i < SEKME_SINIRI && (await dugme.count()) > 0; ++i) await dugme.click();
  assert.equal(await dugme.count(), 0, "\"Satır ekle\" stays after every row is open");
}

describe("klavye ve ekran okuyucu", () => {
  const o = oturum();

  it("reddedilen ayar formu: hata kutusu ekranda ve odakta", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await ayarlaraGit(sayfa);
      const kart = sayfa.locator("#oranlar-kart");
      await kart.locator("input[name=o0_barkod]").fill("8690000000011");
      await kart.locator("input[name=o0_oran]").fill("yüzde on");
      await Promise.all([
        sayfa.waitForEvent("load"),
        kart.getByRole("button", { name: "Oranları kaydet" }).click(),
      ]);
      const kutu = kart.locator(".kutu.hata");
      // The page script moves the focus once the page has loaded.
      await sayfa
        .waitForFunction(() => document.activeElement?.closest(".kutu.hata"), null, {
          timeout: 5000,
        })
        .catch(() => {});
      const durum = await kutu.evaluate((k) => {
        const r = k.getBoundingClientRect();
        return {
          ust: r.top,
          alt: r.bottom,
          pencere: window.innerHeight,
          odakta: k.contains(document.activeElement),
          odak: document.activeElement.tagName,
        };
      });
      assert.ok(durum.odakta, `the focus is on ${durum.odak}, not in the error box`);
      assert.ok(
        durum.ust >= 0 && durum.alt <= durum.pencere,
        `the error box is at ${durum.ust}–${durum.alt} px in a ${durum.pencere} px window`,
      );
    }));

  it("sekme tuşu her dosya kutusuna ulaşır, kutu odağı gösterir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      // The home page's own files: every fold-out open.
      const kapali = sayfa.locator("details:not([open]) > summary:visible").first();
      while ((await kapali.count()) > 0) await kapali.click();
      await dosyaKutulariOdakta(sayfa, "home page");

      await ornekAjansiAc(sayfa);
      const pano = sayfa.url();
      await musteriGrubu(sayfa, MUSTERI).getByRole("link", { name: "Dosya ekle" }).click();
      await sayfa.getByRole("heading", { level: 1, name: `Dosya ekle: ${MUSTERI}` }).waitFor();
      await dosyaKutulariOdakta(sayfa, "Dosya ekle");

      await sayfa.goto(pano);
      await ayarlaraGit(sayfa);
      await dosyaKutulariOdakta(sayfa, "settings");
    }));

  it("beyan ve ayar sayfalarında her form alanının adı var", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAyRaporu(sayfa);
      await sayfa.getByRole("link", { name: "Beyan sağlaması" }).click();
      await sayfa.locator("#beyan-formu").waitFor();
      await butunSatirlar(sayfa);
      const beyan = await adsizDenetimler(sayfa);
      assert.deepEqual(beyan.adsiz, [], "declaration page");
      // Twelve figure rows and the two screen totals, each with its period.
      assert.equal(await sayfa.getByRole("combobox", { name: "Dönem" }).count(), 14);

      await sayfa.goto(o.adres);
      await ornekAjansiAc(sayfa);
      await ayarlaraGit(sayfa);
      await butunSatirlar(sayfa);
      const ayar = await adsizDenetimler(sayfa);
      assert.deepEqual(ayar.adsiz, [], "settings page");
      assert.ok(ayar.adet > 14, `only ${ayar.adet} controls on the settings page`);
    }));
});
