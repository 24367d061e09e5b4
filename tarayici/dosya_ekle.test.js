"use strict";
// Bringing a customer's files from the dashboard: the file box sends itself, and the
// confirm table says where each file would go.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum, fikstur } = require("./yolculuk");
const { ornekAjansiAc, musteriGrubu } = require("./adimlar");

describe("dosya ekle", () => {
  const o = oturum();

  it("iki ekstre seçilince onay tablosu ayları seçili gösterir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      const musteri = "Yıldızbaz Oyuncak";
      await ornekAjansiAc(sayfa);
      await musteriGrubu(sayfa, musteri).getByRole("link", { name: "Dosya ekle" }).click();
      await sayfa.getByRole("heading", { level: 1, name: `Dosya ekle: ${musteri}` }).waitFor();

      // The page goes as soon as the files are chosen: a watcher keeps what the file box
      // said meanwhile in the tab's session storage, which outlives the page.
      await sayfa.evaluate(() => {
        const adlar = document.getElementById("dosyalar-ad");
        new MutationObserver(() => sessionStorage.setItem("kutu", adlar.textContent)).observe(
          adlar,
          { childList: true, subtree: true, characterData: true },
        );
      });
      const dosyalar = ["trendyol-settlements.json", "banka.xlsx"];
      await sayfa.setInputFiles(
        "#dosyalar",
        dosyalar.map((ad) => fikstur(`src/ornek/veri/${ad}`)),
      );
      const baslik = `Dosyalar nereye konacak: ${musteri}`;
      await sayfa.getByRole("heading", { level: 1, name: baslik }).waitFor();
      assert.equal(
        await sayfa.evaluate(() => sessionStorage.getItem("kutu")),
        `${dosyalar.join("\n")}\n\nDosyalar okunuyor…`,
      );

      // The sample's statements are of September 2026, new to this customer.
      const satirlar = await sayfa.locator("main form tbody tr").evaluateAll((trler) =>
        trler.map((tr) => {
          const ay = tr.cells[2].querySelector("select");
          return [tr.cells[0].firstChild.textContent, ay.options[ay.selectedIndex].text];
        }),
      );
      assert.deepEqual(satirlar.sort(), [
        ["banka.xlsx", "Eylül 2026"],
        ["trendyol-settlements.json", "Eylül 2026"],
      ]);
    }));
});
