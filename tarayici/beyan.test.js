"use strict";
// The declaration check page of a report: its form as the accountant types into it.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const { oturum } = require("./yolculuk");
const { ornekAyRaporu, csvSatirlari } = require("./adimlar");

describe("beyan sağlaması", () => {
  const o = oturum();

  it("rakam, dönem, satır ekle, fark ve tablo", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAyRaporu(sayfa);
      await sayfa.getByRole("link", { name: "Beyan sağlaması" }).click();
      assert.equal(
        await sayfa.getByRole("heading", { level: 1 }).innerText(),
        "Beyan sağlaması (ön kontrol): Eylül 2026",
      );
      const form = sayfa.locator("#beyan-formu");
      const ilkSatir = form.locator("tbody tr").first();
      const tutar = ilkSatir.locator("input[name=tutar_0]");
      const hesapla = () =>
        Promise.all([
          sayfa.waitForEvent("load"),
          form.getByRole("button", { name: "Hesapla" }).click(),
        ]);

      // A figure with no period: the page comes back with the message at the top and
      // under the period field of that row, and the figure as typed.
      await form.getByLabel("rakamdan düşülmemiş").check();
      await tutar.fill("1.870.000,00");
      await hesapla();
      const mesaj = "1. satır: dönemi seçin.";
      assert.deepEqual(await sayfa.locator(".kutu.hata").allInnerTexts(), [mesaj]);
      assert.equal(await ilkSatir.locator(".alan-hatasi").innerText(), mesaj);
      assert.equal(await tutar.inputValue(), "1.870.000,00");

      // Only two rows show until more are asked for.
      const ucuncu = form.locator("select[name=donem_2]");
      assert.equal(await ucuncu.isVisible(), false);
      await form.getByRole("button", { name: "Satır ekle" }).click();
      assert.equal(await ucuncu.isVisible(), true);
      assert.equal(await form.locator("select[name=donem_3]").isVisible(), false);

      // The sample's September base is 1.878.124,00 TL.
      await ilkSatir.locator("select[name=donem_0]").selectOption({ label: "Eylül 2026" });
      await hesapla();
      assert.equal(await sayfa.locator(".kutu.hata").count(), 0);
      assert.equal(
        await sayfa.locator("#sonuc .fark strong").first().innerText(),
        "Eylül 2026: açıklanacak fark −8.124,00 TL",
      );

      const [indirilen] = await Promise.all([
        sayfa.waitForEvent("download"),
        form.getByRole("button", { name: "Tablo (CSV)" }).click(),
      ]);
      const metin = fs.readFileSync(await indirilen.path(), "utf8");
      const satirlar = csvSatirlari(metin.replace(/^\uFEFF/, ""));
      const baslik = satirlar.find((s) => s[0] === "Dönem" && s.includes("Beyan edilen (TL)"));
      assert.ok(baslik, "the CSV has no period table");
      const eylul = satirlar.find((s) => s[0] === "Eylül 2026" && s.length === baslik.length);
      assert.ok(eylul, "the CSV has no row for Eylül 2026");
      assert.equal(eylul[baslik.indexOf("Beyan edilen (TL)")], "1.870.000,00");
      assert.equal(eylul[baslik.indexOf("Açıklanacak fark (TL)")], "-8.124,00");
    }));
});
