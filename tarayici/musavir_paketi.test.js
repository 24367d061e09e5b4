"use strict";
// The accountant package of a working-folder month: the ZIP as downloaded and read from
// disk, and the same files written into the customer's month folder.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { oturum } = require("./yolculuk");
const { ornekAjansiAc, ayRaporu, diskten, zipDosyalari } = require("./adimlar");

const MUSTERI = "Lavantacık Kozmetik";
const AY = "Ekim 2026";
const BASLIK = `Mali müşavir paketi: ${MUSTERI}, ${AY}`;

describe("mali müşavir paketi", () => {
  const o = oturum();

  it("zip diskten okunur, klasöre yazılan dosyalar gösterilir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await ayRaporu(sayfa, MUSTERI, AY);
      const [indirilen] = await Promise.all([
        sayfa.waitForEvent("download"),
        sayfa.getByRole("link", { name: "Mali müşavir paketi (zip)" }).click(),
      ]);
      assert.match(indirilen.suggestedFilename(), /musavir-paketi.*\.zip$/);
      const dosyalar = zipDosyalari(fs.readFileSync(await indirilen.path()));
      const adlar = [...dosyalar.keys()].sort();
      const acilan = fs.mkdtempSync(path.join(o.klasor, "paket-"));
      for (const [ad, icerik] of dosyalar) fs.writeFileSync(path.join(acilan, ad), icerik);

      await diskten(sayfa, path.join(acilan, "00-aciklama.html"), async (aciklama) => {
        assert.equal(await aciklama.getByRole("heading", { level: 1 }).innerText(), BASLIK);
        // Every file of the package is linked, by its name beside this one.
        const baglantilar = await aciklama.locator("a[href]").evaluateAll((as) =>
          as.map((a) => a.getAttribute("href")),
        );
        assert.deepEqual([...new Set(baglantilar)].sort(), adlar);
        await aciklama.getByRole("link", { name: "08-mutabakat-raporu.html" }).click();
        await aciklama.waitForURL(/08-mutabakat-raporu\.html$/);
        assert.equal(
          await aciklama.getByRole("heading", { level: 1 }).innerText(),
          `Mutabakat raporu: ${MUSTERI}, ${AY}`,
        );
      });

      await sayfa.getByRole("button", { name: "Paketi müşterinin klasörüne yaz" }).click();
      await sayfa.waitForURL(/\/paket-klasore$/);
      assert.equal(await sayfa.getByRole("heading", { level: 1 }).innerText(), BASLIK);
      const klasor = (await sayfa.locator("p.kod").innerText()).trim();
      const yazilanlar = await sayfa.locator("main ul li").allInnerTexts();
      assert.deepEqual([...yazilanlar].sort(), adlar);
      // Beside them, the program's hidden list of what it wrote there.
      const diskte = fs.readdirSync(klasor).filter((ad) => !ad.startsWith("."));
      assert.deepEqual(diskte.sort(), adlar);
    }));
});
