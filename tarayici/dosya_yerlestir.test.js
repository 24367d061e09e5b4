"use strict";
// A new month brought for a customer, placed in its folder and processed, up to its
// report.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum, fikstur } = require("./yolculuk");
const { ornekAjansiAc, musteriGrubu, yenileyerekBekle } = require("./adimlar");

describe("dosya yerleştir", () => {
  const o = oturum();

  it("yeni ayın ekstreleri yerleşir, ay işlenir, raporu açılır", (t) =>
    o.yolculuk(t, async (sayfa) => {
      // A customer of December and January; the sample's statements are of September.
      const musteri = "Kalemkuşu Kırtasiye";
      await ornekAjansiAc(sayfa);
      await musteriGrubu(sayfa, musteri).getByRole("link", { name: "Dosya ekle" }).click();
      const dosyalar = [
        "trendyol-settlements.json",
        "trendyol-otherfinancials.json",
        "iyzico-hakedis.csv",
        "banka.xlsx",
      ];
      await sayfa.setInputFiles(
        "#dosyalar",
        dosyalar.map((ad) => fikstur(`src/ornek/veri/${ad}`)),
      );
      const onay = `Dosyalar nereye konacak: ${musteri}`;
      await sayfa.getByRole("heading", { level: 1, name: onay }).waitFor();
      await sayfa.getByRole("button", { name: "Yerleştir ve ayları işle" }).click();
      const sonuc = `${dosyalar.length} dosya yerleştirildi: ${musteri}`;
      await sayfa.getByRole("heading", { level: 1, name: sonuc }).waitFor();

      const aylar = sayfa.locator("section", { hasText: "İşlenen aylar" }).locator("tbody tr");
      // The month runs in the background; the page shows it once done.
      const durum = await yenileyerekBekle(
        sayfa,
        async () => (await aylar.allInnerTexts()).map((s) => s.replace(/\s+/g, " ").trim()),
        (d) => d.every((s) => /^\S+ \d{4} (Tamam|İşlendi|Dosya eksik)\b/.test(s)),
      );
      assert.equal(durum.length, 1, JSON.stringify(durum));
      assert.match(durum[0], /^Eylül 2026 (Tamam|İşlendi)\b/);

      await aylar.getByRole("button", { name: "Raporu aç" }).click();
      await sayfa.waitForURL(/\/rapor\/[^/]+$/);
      assert.equal(
        await sayfa.getByRole("heading", { level: 1 }).innerText(),
        `Mutabakat raporu: ${musteri}, Eylül 2026`,
      );
    }));
});
