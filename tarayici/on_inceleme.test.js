"use strict";
// A prospective customer of the sample agency: from the candidates page to the printable
// pre-review of its statements.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum } = require("./yolculuk");
const {
  ornekAjansiAc,
  hucreleri,
  ekranParcalari,
  gorunenler,
  A4_PX,
  kagitta,
} = require("./adimlar");

describe("ön inceleme", () => {
  const o = oturum();

  it("aday müşteriler → ön inceleme: A4 sayfa; yazdırırken ekran parçaları gizli", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await sayfa.getByRole("link", { name: "Aday müşteriler" }).click();
      await sayfa.waitForURL(/\/adaylar\?/);
      assert.equal(await sayfa.getByRole("heading", { level: 1 }).innerText(), "Aday müşteriler");

      // The sample agency has one candidate, ready, with consecutive months.
      const adaylar = sayfa.locator("table").filter({
        has: sayfa.getByRole("columnheader", { name: "Aday", exact: true }),
      });
      const [aday] = await hucreleri(adaylar.locator("tbody > tr"));
      const ad = aday.Aday.split("\n")[0];
      const aylar = aday.Aylar.split(", ");
      assert.equal(aday.Durum, "hazır");
      assert.ok(aylar.length > 1, `${ad} has one month: ${aday.Aylar}`);
      const donem = `${aylar[0]} – ${aylar[aylar.length - 1]}`;

      await adaylar
        .getByRole("row")
        .filter({ hasText: ad })
        .getByRole("button", { name: "Ön inceleme" })
        .click();
      await sayfa.waitForURL(/\/on-inceleme$/);
      assert.equal(await sayfa.title(), `${ad} · ön inceleme`);
      assert.equal(await sayfa.getByRole("heading", { level: 1 }).innerText(), ad);
      const donemYazisi = sayfa.getByText(donem, { exact: true });
      assert.equal(await donemYazisi.isVisible(), true, `no period ${donem}`);
      const kagit = await sayfa.locator(".sayfa").boundingBox();
      assert.ok(Math.abs(kagit.width - A4_PX.en) < 1, `the sheet is ${kagit.width} px wide`);

      const ekranda = ekranParcalari(sayfa);
      assert.deepEqual(await gorunenler(ekranda), Object.keys(ekranda));

      await kagitta(sayfa);
      assert.deepEqual(await gorunenler(ekranda), []);
      assert.equal(await sayfa.getByRole("heading", { name: ad }).isVisible(), true);
      assert.equal(await donemYazisi.isVisible(), true);
      await o.ekranGoruntusu(t, sayfa, "ön inceleme yazdırılırken");
    }));
});
