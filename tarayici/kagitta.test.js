"use strict";
// The printable pages on A4 paper, as the browser prints them: the pre-review on its two
// sheets, and the month report without the program's screen parts and without sheets
// left nearly blank.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum, fikstur } = require("./yolculuk");
const { ornekAjansiAc, ayRaporu, hucreleri, pdfSayfalari } = require("./adimlar");

// As the user prints: A4, the page's own sheet size and margins.
const YAZDIR = { format: "A4", preferCSSPageSize: true };

// The most rows each table of the pre-review shows: nine deduction groups and the other
// deduction lines (with the foot's line of unknown types), the five largest items to
// ask about, receivables and products, four bank classes and the payments outside the
// bank file's days, eight row types with a total for each of four channels.
const EN_COK_SATIR = {
  "table.kesintiler > tbody": 10,
  "table.kesintiler > tfoot": 2,
  "table.en-buyuk > tbody": 5,
  "table.alacaklar > tbody": 5,
  "table.banka > tbody": 5,
  "table.urunler > tbody": 5,
  "table.turler > tbody": 8,
  "table.turler > tfoot": 4,
};

// The candidates page of the sample agency; gives the candidates' table and names.
async function adaylar(sayfa) {
  await sayfa.getByRole("link", { name: "Aday müşteriler" }).click();
  await sayfa.waitForURL(/\/adaylar\?/);
  const tablo = sayfa.locator("table").filter({
    has: sayfa.getByRole("columnheader", { name: "Aday", exact: true }),
  });
  const adlar = (await hucreleri(tablo.locator("tbody > tr"))).map((a) => a.Aday.split("\n")[0]);
  return { tablo, adlar };
}

async function onInceleme(sayfa, tablo, ad) {
  await tablo
    .getByRole("row")
    .filter({ hasText: ad })
    .getByRole("button", { name: "Ön inceleme" })
    .click();
  await sayfa.waitForURL(/\/on-inceleme$/);
}

describe("kağıtta", () => {
  const o = oturum();

  it("ön inceleme: örnek ajansın her adayı iki A4 sayfası", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      const { tablo, adlar } = await adaylar(sayfa);
      const adaylarAdresi = sayfa.url();
      assert.ok(adlar.length > 0, "the sample agency has no candidate");

      for (const ad of adlar) {
        await sayfa.goto(adaylarAdresi);
        await onInceleme(sayfa, tablo, ad);
        const kagitlar = pdfSayfalari(await sayfa.pdf(YAZDIR));
        assert.equal(kagitlar.length, 2, `${ad}: ${kagitlar.length} sheets`);
        // What it holds fills more than one sheet: two sheets are not one page and a blank.
        assert.ok(kagitlar[1].dolu > 0, `${ad}: the second sheet is blank`);
      }
    }));

  it("ön inceleme: banka dosyasıyla, her tablo en çok satırıyla iki A4 sayfası", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      const { tablo, adlar } = await adaylar(sayfa);
      const adaylarAdresi = sayfa.url();
      const ad = adlar[0];
      // A bank file for the candidate brings the bank section into the page.
      await tablo
        .getByRole("row")
        .filter({ hasText: ad })
        .getByRole("link", { name: "Dosya ekle" })
        .click();
      await sayfa.setInputFiles("#dosyalar", fikstur("src/ornek/veri/banka.xlsx"));
      await sayfa.getByRole("button", { name: "Yerleştir" }).click();
      await sayfa.waitForLoadState();
      await sayfa.goto(adaylarAdresi);
      await onInceleme(sayfa, tablo, ad);
      const banka = sayfa.getByRole("heading", { name: "Ödemelerin bankaya gelişi" });
      assert.equal(await banka.count(), 1);

      // Each table at its most rows: its own rows repeated up to that.
      const eksik = await sayfa.evaluate((enCok) => {
        const bulunmayan = [];
        for (const [secici, adet] of Object.entries(enCok)) {
          const govde = document.querySelector(secici);
          if (!govde || govde.rows.length === 0) {
            bulunmayan.push(secici);
            continue;
          }
          while (govde.rows.length < adet)
            govde.append(govde.rows[govde.rows.length - 1].cloneNode(true));
        }
        return bulunmayan;
      }, EN_COK_SATIR);
      assert.deepEqual(eksik, [], "tables the page did not show");
      const kagitlar = pdfSayfalari(await sayfa.pdf(YAZDIR));
      assert.equal(kagitlar.length, 2, `${kagitlar.length} sheets`);
      await o.ekranGoruntusu(t, sayfa, "en çok satırlı ön inceleme");
    }));

  it("ay raporu: adım çubuğu ve program başlığı basılmaz, yarı boş sayfa yok", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await ayRaporu(sayfa, "Lavantacık Kozmetik", "Ekim 2026");
      const ekranda = {
        "adım çubuğu": sayfa.locator("ol.adimlar"),
        "program başlığı": sayfa.locator("header.ust"),
        düğmeler: sayfa.locator("main .dugme, main button:not(.baglanti)"),
      };
      for (const [ad, parca] of Object.entries(ekranda))
        assert.ok((await parca.count()) > 0, `the report has no ${ad} on screen`);

      await sayfa.emulateMedia({ media: "print" });
      for (const [ad, parca] of Object.entries(ekranda)) {
        const gorunen = await parca.evaluateAll((ler) =>
          ler.filter((e) => e.getClientRects().length > 0).map((e) => e.textContent.trim()),
        );
        assert.deepEqual(gorunen, [], `${ad} on paper`);
      }

      const kagitlar = pdfSayfalari(await sayfa.pdf(YAZDIR));
      assert.ok(kagitlar.length > 1, "the month report fits one sheet: nothing to check");
      // A sheet holding a few lines before a block that did not fit is the fault; the
      // last sheet holds what is left.
      const bos = kagitlar
        .slice(0, -1)
        .map((k, i) => ({ sayfa: i + 1, dolu: Number(k.dolu.toFixed(2)) }))
        .filter((k) => k.dolu < 0.25);
      assert.deepEqual(bos, [], `of ${kagitlar.length} sheets`);
    }));
});
