"use strict";
// A customer's settings page: a rate row typed wrong and put right, and a cost list file.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum, fikstur } = require("./yolculuk");
const { ornekAjansiAc, musteriGrubu } = require("./adimlar");

// A sample customer with no saved rates and no costs.
const MUSTERI = "Pırılcık Mutfak Eşyaları";

describe("müşteri ayarları", () => {
  const o = oturum();

  it("oran satırı düzeltilip kaydedilir, maliyet listesi yüklenir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await musteriGrubu(sayfa, MUSTERI).getByRole("link", { name: "Ayarlar" }).click();
      const baslik = `Müşteri ayarları: ${MUSTERI}`;
      await sayfa.getByRole("heading", { level: 1, name: baslik }).waitFor();

      const kart = sayfa.locator("#oranlar-kart");
      const alan = (ad) => kart.locator(`input[name=o0_${ad}]`);
      const kaydet = () =>
        Promise.all([
          sayfa.waitForEvent("load"),
          kart.getByRole("button", { name: "Oranları kaydet" }).click(),
        ]);
      // One of the month's barcodes, as the field suggests them.
      const barkod = await sayfa.locator("#barkodlar option").first().getAttribute("value");
      await alan("barkod").fill(barkod);
      await alan("oran").fill("yüzde on");
      await kaydet();
      assert.equal(await alan("barkod").inputValue(), barkod);
      assert.equal(await alan("oran").inputValue(), "yüzde on");
      assert.equal(await alan("oran").getAttribute("aria-invalid"), "true");
      assert.equal(await alan("baslangic").getAttribute("aria-invalid"), "true");
      assert.equal(await kart.locator(".kutu.hata").isVisible(), true);

      await alan("oran").fill("12,5");
      await alan("baslangic").fill("01.09.2026");
      await kaydet();
      assert.match(sayfa.url(), /#kaydedildi$/);
      assert.match(await sayfa.locator("#kaydedildi").innerText(), /Oran listesi kaydedildi\./);
      assert.equal(await alan("barkod").inputValue(), barkod);
      assert.equal(await kart.locator("[aria-invalid=true]").count(), 0);

      const maliyet = sayfa.locator("#maliyet-kart");
      assert.equal(await sayfa.locator("#kayitli-maliyetler").count(), 0);
      const liste = fikstur("src/urun/testdata/maliyet.csv");
      await maliyet.locator("input[type=file]").setInputFiles(liste);
      await Promise.all([
        sayfa.waitForEvent("load"),
        maliyet.getByRole("button", { name: "Maliyetleri yükle" }).click(),
      ]);
      // The list's three barcodes, one of them without a cost.
      const kayitli = sayfa.locator("#kayitli-maliyetler");
      assert.equal(await kayitli.locator("h2").innerText(), "Kayıtlı maliyetler (3 ürün)");
      assert.deepEqual(await kayitli.locator("tbody tr > :first-child").allInnerTexts(), [
        "BA",
        "BC",
        "BD",
      ]);
    }));
});
