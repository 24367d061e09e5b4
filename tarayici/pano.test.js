"use strict";
// The agency dashboard: the sample agency, a working folder of one's own, and the sample
// folder gone with the program.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { oturum } = require("./yolculuk");
const { ornekAjansiAc, calismaKlasoru } = require("./adimlar");

describe("ajans panosu", () => {
  const o = oturum();

  it("örnek ajans: beş müşteri, aylar işlenir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      const son = await ornekAjansiAc(sayfa);
      // Five customers with two months each; one month lacks its bank statement on
      // purpose.
      assert.deepEqual(Object.fromEntries(son.map((m) => [m.musteri, m.aylar])), {
        "Çömlekada Seramik": ["Ekim 2026: Tamam", "Eylül 2026: Dosya eksik"],
        "Kalemkuşu Kırtasiye": ["Ocak 2026: Tamam", "Aralık 2025: Tamam"],
        "Lavantacık Kozmetik": ["Ekim 2026: İşlendi", "Eylül 2026: İşlendi"],
        "Pırılcık Mutfak Eşyaları": ["Ekim 2026: İşlendi", "Eylül 2026: Tamam"],
        "Yıldızbaz Oyuncak": ["Ekim 2026: İşlendi", "Eylül 2026: Tamam"],
      });
      assert.equal(await sayfa.getByText("Aylar işleniyor").count(), 0);
    }));

  it("başka bir klasör: yoksa oluşturulur, ilk müşteri beklenir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      const yeni = path.join(o.klasor, "Yeni Ajans");
      // The fold-out is open already when another folder was opened before.
      const yol = sayfa.getByLabel("Çalışma klasörünün yolu");
      if (!(await yol.isVisible())) await sayfa.getByText("Başka bir klasör kullan").click();
      await yol.fill(yeni);
      await sayfa.getByLabel("Bu klasör yoksa oluştur").check();
      await sayfa.getByRole("button", { name: "Bu klasörü aç" }).click();
      await sayfa.waitForURL(/\/pano\?/);
      assert.equal(
        await sayfa.getByRole("heading", { name: "İlk müşterinizi ekleyin" }).isVisible(),
        true,
      );
      assert.equal(await calismaKlasoru(sayfa), yeni);
      assert.equal(fs.statSync(yeni).isDirectory(), true);
    }));

  // Last: the program ends here.
  it("programı kapat: örnek ajansın klasörü silinir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      const ornek = await calismaKlasoru(sayfa);
      assert.equal(fs.statSync(ornek).isDirectory(), true);
      await sayfa.getByRole("button", { name: "Programı kapat" }).click();
      assert.equal(await o.kapandiMi(), true, "the program did not end");
      assert.equal(fs.existsSync(ornek), false, `${ornek} is still there`);
    }));
});
