"use strict";
// A sample agency month as the seller gets it: the customer report on screen and on
// paper, and the agency's product page with a product's statement rows.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum } = require("./yolculuk");
const {
  ornekAjansiAc,
  ayRaporu,
  hucreleri,
  ekranParcalari,
  gorunenler,
  kagitta,
  kurus,
} = require("./adimlar");

// The sample month with something in every box: late, missing and to-ask money.
const MUSTERI = "Lavantacık Kozmetik";
const AY = "Ekim 2026";

async function ayinSayfasi(sayfa, ad) {
  await sayfa
    .getByRole("navigation", { name: "Bu ayın sayfaları" })
    .getByRole("link", { name: ad, exact: true })
    .click();
  await sayfa.waitForLoadState();
}

describe("müşteri raporu ve ürün kârlılığı", () => {
  const o = oturum();

  it("müşteri raporu: dört kutu; yazdırırken gezinti satırı gizli", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await ayRaporu(sayfa, MUSTERI, AY);
      const raporunSorulacagi = await sayfa.locator(".sorulacak .tutar").innerText();

      await ayinSayfasi(sayfa, "Müşteri raporu");
      assert.equal(await sayfa.title(), `${MUSTERI} · ${AY}`);
      assert.equal(await sayfa.getByRole("heading", { level: 1 }).innerText(), MUSTERI);
      const ozet = sayfa
        .locator("section")
        .filter({ has: sayfa.getByRole("heading", { name: "Bu ayın özeti" }) });
      const kutular = await ozet.locator(".kutular > div").evaluateAll((kutular) =>
        kutular.map((k) => ({
          etiket: k.querySelector(".etiket").innerText,
          deger: k.querySelector(".deger").innerText,
          not: k.querySelector(".not")?.innerText ?? "",
          vurgulu: k.classList.contains("vurgulu"),
        })),
      );
      assert.deepEqual(
        kutular.map((k) => k.etiket),
        ["Yatması gereken (hakediş)", "Bankaya yatan", "Henüz yatmayan", "Sorulacak tutar"],
      );
      const [beklenen, gelen, yatmayan, sorulacak] = kutular;
      // What has not arrived is what should have less what did; the amount to ask is the
      // bookkeeper's figure of the same month, and the one box that stands out.
      assert.equal(kurus(yatmayan.deger), kurus(beklenen.deger) - kurus(gelen.deger));
      assert.ok(kurus(yatmayan.deger) > 0, "the month was chosen for money not yet arrived");
      assert.equal(yatmayan.not, "yatması gereken eksi bankaya yatan");
      assert.match(gelen.not, /^[\d.]+,\d\d TL geç yattı, hesabınıza geçti$/);
      assert.equal(sorulacak.deger, raporunSorulacagi);
      assert.deepEqual(kutular.map((k) => k.vurgulu), [false, false, false, true]);

      const ekranda = ekranParcalari(sayfa);
      ekranda["Öbür aylar"] = sayfa.getByRole("group", { name: "Aynı müşterinin öbür ayları" });
      assert.deepEqual(await gorunenler(ekranda), Object.keys(ekranda));

      await kagitta(sayfa);
      assert.deepEqual(await gorunenler(ekranda), []);
      assert.equal(await sayfa.getByRole("heading", { name: MUSTERI }).isVisible(), true);
      assert.equal(await ozet.isVisible(), true);
      await o.ekranGoruntusu(t, sayfa, "müşteri raporu yazdırılırken");
    }));

  it("ürün kârlılığı: bir ürünün ekstre satırları açılır", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await ayRaporu(sayfa, MUSTERI, AY);
      await ayinSayfasi(sayfa, "Ürün kârlılığı");
      assert.equal(
        await sayfa.getByRole("heading", { level: 1 }).innerText(),
        `Ürün kârlılığı: ${MUSTERI}, ${AY}`,
      );

      // The best-selling product, the table's first row.
      const urun = sayfa.locator("table.urun-tablosu > tbody > tr.urun").first();
      const [satir] = await hucreleri(urun);
      const iz = urun.locator("xpath=following-sibling::tr[1]");
      const ozet = iz.locator("summary");
      const izTablosu = iz.getByRole("table");
      const adet = /^(\d+) ekstre satırı$/.exec(await ozet.innerText());
      assert.ok(adet, `no trace under ${satir.Barkod}`);
      assert.equal(await izTablosu.isVisible(), false);

      await ozet.click();
      assert.equal(await izTablosu.isVisible(), true);
      const izSatirlari = await hucreleri(izTablosu.locator("tbody > tr"));
      assert.equal(izSatirlari.length, Math.min(Number(adet[1]), 200));
      // The product's sales and returns are the sums of its rows of those types.
      for (const [tur, satirSutunu, tutarSutunu, taraf] of [
        ["Satış", "Satış satırı", "Satış (TL)", "Alacak (TL)"],
        ["İade", "İade satırı", "İade (TL)", "Borç (TL)"],
      ]) {
        const bu = izSatirlari.filter((s) => s["Tür"].split(" (")[0] === tur);
        assert.equal(bu.length, Number(satir[satirSutunu]), `${tur} rows of ${satir.Barkod}`);
        assert.equal(
          bu.reduce((toplam, s) => toplam + kurus(s[taraf]), 0),
          kurus(satir[tutarSutunu]),
          `${tur} of ${satir.Barkod}`,
        );
      }
    }));
});
