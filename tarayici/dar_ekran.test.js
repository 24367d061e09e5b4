"use strict";
// The pages on a phone and on a laptop: nothing wider than the window, the settings
// page's rate table inside its card, and an icon that stays visible on a filled button.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { oturum } = require("./yolculuk");
const { ornekAjansiAc, musteriGrubu, ayRaporu, diskten } = require("./adimlar");

const MUSTERI = "Lavantacık Kozmetik";
const AY = "Ekim 2026";
const TELEFON = { width: 390, height: 844 };
const DIZUSTU = { width: 1366, height: 768 };

// Fails when the page scrolls sideways as a whole: its document wider than the window.
async function pencereyeSigar(sayfa, ad) {
  const { belge, pencere } = await sayfa.evaluate(() => ({
    belge: document.documentElement.scrollWidth,
    pencere: window.innerWidth,
  }));
  assert.ok(belge <= pencere, `${ad}: the page is ${belge} px wide in a ${pencere} px window`);
}

describe("dar ekran ve dizüstü", () => {
  const o = oturum();

  it("müşteri paneli dosyası telefonda: pencereye sığar, ay kutuları iki sütun", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await musteriGrubu(sayfa, MUSTERI)
        .getByRole("button", { name: "Müşteri paneli" })
        .click();
      await sayfa.getByRole("heading", { name: `Müşteri paneli: ${MUSTERI}` }).waitFor();
      const [indirilen] = await Promise.all([
        sayfa.waitForEvent("download"),
        sayfa.getByRole("link", { name: "Dosyayı indir" }).click(),
      ]);
      const yol = path.join(o.klasor, indirilen.suggestedFilename());
      await indirilen.saveAs(yol);

      await diskten(sayfa, yol, async (panel) => {
        await panel.setViewportSize(TELEFON);
        await pencereyeSigar(panel, "the customer panel file");
        // The month's four figures in two columns, "Sorulacak tutar" among them on screen.
        const sutunlar = await panel
          .locator(".kutular")
          .first()
          .evaluate((k) => getComputedStyle(k).gridTemplateColumns.split(" ").length);
        assert.equal(sutunlar, 2);
        const sorulacak = await panel.getByText("Sorulacak tutar", { exact: true }).first();
        const kutu = await sorulacak.boundingBox();
        assert.ok(kutu.x + kutu.width <= TELEFON.width, "\"Sorulacak tutar\" is off screen");
        await o.ekranGoruntusu(t, panel, "müşteri paneli telefonda");
      });
    }));

  it("müşteri raporu ve itiraz dosyası telefonda sığar; dolu düğmenin simgesi görünür", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await ayRaporu(sayfa, MUSTERI, AY);

      // An icon on a filled button is drawn in the button's text colour, not in its fill.
      const dugme = sayfa.getByRole("link", { name: "İtiraz dosyasını aç" });
      const renkler = await dugme.evaluate((a) => ({
        simge: getComputedStyle(a.querySelector("svg")).color,
        yazi: getComputedStyle(a).color,
        zemin: getComputedStyle(a).backgroundColor,
      }));
      assert.equal(renkler.simge, renkler.yazi);
      assert.notEqual(renkler.simge, renkler.zemin);

      const rapor = sayfa.url();
      await sayfa.setViewportSize(TELEFON);
      await sayfa.goto(`${rapor}/musteri`);
      await pencereyeSigar(sayfa, "the customer report");
      await o.ekranGoruntusu(t, sayfa, "müşteri raporu telefonda");

      await sayfa.goto(rapor);
      await dugme.click();
      await sayfa.waitForURL(/\/itiraz$/);
      await pencereyeSigar(sayfa, "the dispute page");
      await o.ekranGoruntusu(t, sayfa, "itiraz dosyası telefonda");
    }));

  it("araç seçici telefonda sığar", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await sayfa.setViewportSize(TELEFON);
      // The dashboard's list of tools, open or folded.
      const arac = sayfa.getByRole("link", { name: "İtiraz dosyası", exact: true });
      if (!(await arac.isVisible()))
        await sayfa.getByText("Bu programla neler hazırlanır", { exact: true }).click();
      await arac.click();
      await sayfa.waitForURL(/\/arac\?/);
      await pencereyeSigar(sayfa, "the tool picker");
      await o.ekranGoruntusu(t, sayfa, "araç seçici telefonda");
    }));

  it("ayarların oran tablosu dizüstünde kartına sığar", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await sayfa.setViewportSize(DIZUSTU);
      await ornekAjansiAc(sayfa);
      await musteriGrubu(sayfa, MUSTERI).getByRole("link", { name: "Ayarlar" }).click();
      await sayfa
        .getByRole("heading", { level: 1, name: `Müşteri ayarları: ${MUSTERI}` })
        .waitFor();
      const olcu = await sayfa.locator("#oranlar-kart table").evaluate((tablo) => ({
        tablo: tablo.getBoundingClientRect().width,
        kap: tablo.parentElement.clientWidth,
        kaydirma: tablo.parentElement.scrollWidth,
      }));
      assert.ok(
        olcu.kaydirma <= olcu.kap && olcu.tablo <= olcu.kap,
        `the rate table is ${olcu.tablo} px wide in a ${olcu.kap} px card`,
      );
      // Its last columns are on screen without scrolling.
      for (const baslik of ["Süre (gün)", "Sil"]) {
        const kutu = await sayfa
          .locator("#oranlar-kart")
          .getByRole("columnheader", { name: baslik, exact: true })
          .boundingBox();
        assert.ok(kutu.x + kutu.width <= DIZUSTU.width, `"${baslik}" is off screen`);
      }
      await o.ekranGoruntusu(t, sayfa, "oran tablosu dizüstünde");
    }));
});
