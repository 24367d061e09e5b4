"use strict";
// The customer panel: made from the dashboard, downloaded, and opened by the seller from
// disk with no network at all.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const url = require("node:url");
const { oturum } = require("./yolculuk");
const { ornekAjansiAc, hucreleri, kurus } = require("./adimlar");

const MUSTERI = "Lavantacık Kozmetik";

// Opens a file from disk in a browser context whose network is cut off, and gives the page
// with the addresses it asked for beyond the file itself.
async function diskten(tarayici, yol) {
  const baglam = await tarayici.newContext({ offline: true });
  const adres = url.pathToFileURL(yol).href;
  await baglam.route("**/*", (istek) =>
    istek.request().url() === adres ? istek.continue() : istek.abort(),
  );
  const sayfa = await baglam.newPage();
  const disari = [];
  sayfa.on("request", (istek) => {
    if (istek.url() !== adres) disari.push(istek.url());
  });
  await sayfa.goto(adres);
  return { baglam, sayfa, disari };
}

describe("müşteri paneli", () => {
  const o = oturum();

  it("panodan panel: indirilen dosya ağsız açılır, koyu tema renkleri değiştirir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      const durumlar = await ornekAjansiAc(sayfa);
      const aylar = durumlar.find((m) => m.musteri === MUSTERI).aylar.map((a) => a.split(":")[0]);

      await sayfa
        .locator("table.pano-tablo tbody")
        .filter({ has: sayfa.locator("tr.grup strong", { hasText: MUSTERI }) })
        .getByRole("button", { name: "Müşteri paneli" })
        .click();
      await sayfa.getByRole("heading", { name: `Müşteri paneli: ${MUSTERI}` }).waitFor();
      assert.match(
        await sayfa.getByText("Panel müşterinin klasörüne yazıldı").innerText(),
        new RegExp(`Dosya ${aylar.length} ayı kapsıyor\\.$`),
      );
      const yazilan = (await sayfa.getByText(/\.html$/).innerText()).trim();

      const [indirilen] = await Promise.all([
        sayfa.waitForEvent("download"),
        sayfa.getByRole("link", { name: "Dosyayı indir" }).click(),
      ]);
      // What the seller gets is the file written into the customer's folder.
      assert.equal(indirilen.suggestedFilename(), path.basename(yazilan));
      const yol = path.join(o.klasor, indirilen.suggestedFilename());
      await indirilen.saveAs(yol);
      assert.deepEqual(fs.readFileSync(yol), fs.readFileSync(yazilan));

      const acilan = await diskten(o.tarayici, yol);
      try {
        const panel = acilan.sayfa;
        assert.equal(await panel.getByRole("heading", { level: 1 }).innerText(), MUSTERI);
        const tablo = panel
          .locator("section")
          .filter({ has: panel.getByRole("heading", { name: "Aylar bir bakışta" }) })
          .getByRole("table");
        const satirlar = await hucreleri(tablo.locator("tbody > tr"));
        const [toplam] = await hucreleri(tablo.locator("tfoot > tr"));
        assert.deepEqual(satirlar.map((s) => s.Ay), aylar);
        assert.equal(toplam.Ay, "Toplam");
        for (const sutun of [
          "Yatması gereken (hakediş, TL)",
          "Bankaya yatan (TL)",
          "Henüz yatmayan (TL)",
          "Sorulacak tutar (TL)",
        ]) {
          const ayToplami = satirlar.reduce((n, s) => n + kurus(s[sutun]), 0);
          assert.equal(kurus(toplam[sutun]), ayToplami, sutun);
        }
        for (const s of satirlar) {
          assert.equal(
            kurus(s["Henüz yatmayan (TL)"]),
            kurus(s["Yatması gereken (hakediş, TL)"]) - kurus(s["Bankaya yatan (TL)"]),
            s.Ay,
          );
        }

        const renkler = () =>
          panel.evaluate(() => {
            const stil = getComputedStyle(document.body);
            return {
              duzen: getComputedStyle(document.documentElement).colorScheme,
              zemin: stil.backgroundColor,
              metin: stil.color,
            };
          });
        const acik = await renkler();
        assert.equal(acik.duzen, "light");
        await panel.getByLabel("Koyu tema").check();
        const koyu = await renkler();
        assert.equal(koyu.duzen, "dark");
        assert.notEqual(koyu.zemin, acik.zemin);
        assert.notEqual(koyu.metin, acik.metin);
        await o.ekranGoruntusu(t, panel, "panel koyu temada");

        assert.deepEqual(acilan.disari, [], "the panel asked for something beyond itself");
      } finally {
        await acilan.baglam.close();
      }
    }));
});
