"use strict";
// One month without a working folder, from the home page to the report and its files,
// and the page script's behaviours met on the way.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { oturum, fikstur } = require("./yolculuk");
const { SUTUNLAR, csvSatirlari } = require("./adimlar");

const ORNEK_AY_AC = { name: "Örnek ayı aç" };
const CALISTIR = { name: "Mutabakatı çalıştır" };

async function baslik(sayfa) {
  return (await sayfa.getByRole("heading", { level: 1 }).innerText()).trim();
}

describe("tek ay", () => {
  const o = oturum();

  it("örnek ay: sütunlar, rapor ve sorulacak tutar", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await sayfa.getByRole("button", ORNEK_AY_AC).click();
      await sayfa.waitForURL(SUTUNLAR);
      assert.equal(await baslik(sayfa), "Sütunları kontrol edin");
      await sayfa.getByRole("button", CALISTIR).click();
      await sayfa.waitForURL(/\/rapor\//);
      assert.equal(await baslik(sayfa), "Mutabakat raporu: Eylül 2026");
      // The sample's payment order 9002 reaches the bank 150.000,00 TL short; nothing else
      // of the month is to be asked.
      const sorulacak = sayfa.locator(".sorulacak");
      assert.equal(await sorulacak.locator("p").first().innerText(), "Sorulacak tutar");
      assert.equal(await sorulacak.locator(".tutar").innerText(), "150.000,00 TL");
    }));

  it("kendi dosyalarım: üç ekstre, sütunlar, rapor ve kalemler.csv", (t) =>
    o.yolculuk(t, async (sayfa) => {
      const dosyalar = {
        pazaryeri: "src/donustur/testdata/trendyol_ekim.csv",
        odeme: "src/donustur/testdata/iyzico_ekim.csv",
        banka: "src/donustur/testdata/banka_ekim.csv",
      };
      await sayfa.getByText("Dosyaları kendim seçeyim").click();
      for (const [kutu, yol] of Object.entries(dosyalar)) {
        await sayfa.setInputFiles(`#${kutu}`, fikstur(yol));
        assert.equal(await sayfa.locator(`#${kutu}-ad`).innerText(), path.basename(yol));
      }
      await sayfa.getByRole("button", { name: "Devam: sütunları kontrol et" }).click();
      await sayfa.waitForURL(SUTUNLAR);
      assert.equal(await baslik(sayfa), "Sütunları kontrol edin");
      const kartlar = await sayfa.getByRole("heading", { level: 2 }).allInnerTexts();
      for (const yol of Object.values(dosyalar)) {
        const ad = path.basename(yol);
        assert.ok(
          kartlar.some((k) => k.includes(ad)),
          `no card for ${ad} among ${JSON.stringify(kartlar)}`,
        );
      }

      await sayfa.getByRole("button", CALISTIR).click();
      await sayfa.waitForURL(/\/rapor\//);
      assert.equal(await baslik(sayfa), "Mutabakat raporu: Ekim 2026");

      await sayfa.getByText("Dosya olarak indir").click();
      const [indirilen] = await Promise.all([
        sayfa.waitForEvent("download"),
        sayfa.getByRole("link", { name: "Kalemler (CSV)" }).click(),
      ]);
      assert.match(indirilen.suggestedFilename(), /kalemler.*\.csv$/);
      const icerik = fs.readFileSync(await indirilen.path());
      // Excel reads a CSV as UTF-8 only after the byte-order mark.
      assert.deepEqual([...icerik.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
      const satirlar = csvSatirlari(icerik.subarray(3).toString("utf8"));
      assert.deepEqual(satirlar[0], [
        "Tür",
        "Kaynak",
        "Karşı taraf",
        "Referans",
        "Tarih",
        "Tutar (TL)",
        "Fark (TL)",
        "Not",
      ]);
      // The October files leave open items, and every row has the header's fields.
      assert.ok(satirlar.length > 1, "kalemler.csv has no rows");
      for (const satir of satirlar.slice(1)) {
        assert.equal(satir.length, satirlar[0].length, satir.join(";"));
      }
    }));

  it("dosya kutusu: seçilen adlar ve dosyaların günleri", (t) =>
    o.yolculuk(t, async (sayfa) => {
      // Copies with known last-modified days, noon local time, so that the day holds in
      // any time zone the browser runs in.
      const klasor = fs.mkdtempSync(path.join(o.klasor, "kutu-"));
      const secilenler = [
        ["trendyol_ekim.csv", new Date(2026, 9, 31, 12)],
        ["trendyol_odemeli.csv", new Date(2026, 10, 2, 12)],
      ].map(([ad, gun]) => {
        const yol = path.join(klasor, ad);
        fs.copyFileSync(fikstur(`src/donustur/testdata/${ad}`), yol);
        fs.utimesSync(yol, gun, gun);
        return yol;
      });
      await sayfa.getByText("Dosyaları kendim seçeyim").click();
      const adlar = sayfa.locator("#pazaryeri-ad");
      assert.equal(await adlar.innerText(), "Dosya seçilmedi");

      await sayfa.setInputFiles("#pazaryeri", secilenler);
      assert.equal(await adlar.innerText(), "trendyol_ekim.csv\ntrendyol_odemeli.csv");
      assert.equal(await sayfa.locator("#pazaryeri-tarih").inputValue(), "2026-10-31,2026-11-02");

      await sayfa.setInputFiles("#pazaryeri", []);
      assert.equal(await adlar.innerText(), "Dosya seçilmedi");
      assert.equal(await sayfa.locator("#pazaryeri-tarih").inputValue(), "");
    }));

  it("meşgul düğme: bekleme metni, geri gelince eski hali", (t) =>
    o.yolculuk(t, async (sayfa) => {
      // The busy text lasts only while the next page loads: a watcher keeps what the
      // button showed in the tab's session storage, which outlives the page.
      await sayfa.evaluate(() => {
        const dugme = document.querySelector("form[action$='/ornek'] button");
        new MutationObserver(() => {
          sessionStorage.setItem("mesgul", JSON.stringify([dugme.textContent, dugme.disabled]));
        }).observe(dugme, { childList: true, subtree: true, attributes: true });
      });
      await sayfa.getByRole("button", ORNEK_AY_AC).click();
      await sayfa.waitForURL(SUTUNLAR);
      const gorulen = await sayfa.evaluate(() => sessionStorage.getItem("mesgul"));
      assert.deepEqual(JSON.parse(gorulen), ["Örnek açılıyor…", true]);

      await sayfa.goBack();
      const dugme = sayfa.getByRole("button", ORNEK_AY_AC);
      assert.equal(await dugme.isEnabled(), true);
      assert.equal(await dugme.innerText(), "Örnek ayı aç");
    }));

  it("tema düğmesi: sayfa yerinde koyulaşır, sunucu 204 döner", (t) =>
    o.yolculuk(t, async (sayfa) => {
      const adres = sayfa.url();
      // Gone if the page were loaded again.
      await sayfa.evaluate(() => {
        window.ayniSayfa = true;
      });
      const dugme = sayfa.locator(".tema-form button[name=tema]");
      const tema = () => sayfa.evaluate(() => document.documentElement.getAttribute("data-tema"));
      assert.equal(await tema(), null);

      const [cevap] = await Promise.all([
        sayfa.waitForResponse((c) => c.url().endsWith("/tema") && c.request().method() === "POST"),
        dugme.click(),
      ]);
      assert.equal(cevap.status(), 204);
      assert.equal(await tema(), "koyu");
      assert.equal(await dugme.getAttribute("aria-pressed"), "true");
      assert.equal(await sayfa.evaluate(() => window.ayniSayfa), true);
      assert.equal(sayfa.url(), adres);

      // The browser keeps the choice: the page comes dark from the program.
      await sayfa.reload();
      assert.equal(await tema(), "koyu");

      const [geri] = await Promise.all([
        sayfa.waitForResponse((c) => c.url().endsWith("/tema") && c.request().method() === "POST"),
        dugme.click(),
      ]);
      assert.equal(geri.status(), 204);
      assert.equal(await tema(), null);
    }));

  it("sürüklenen dosya: alan dışında açılmaz, alanda kabul edilir", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await sayfa.getByText("Dosyaları kendim seçeyim").click();
      // What the browser does with a dropped file follows the events' default: the page
      // must cancel it outside a drop area (or the browser opens the file in place of the
      // page) and leave it to the file box inside one.
      const surukle = (secici) =>
        sayfa.evaluate((secici) => {
          const hedef = document.querySelector(secici);
          const tasima = new DataTransfer();
          tasima.items.add(new File(["Tarih;Tutar\n"], "ekstre.csv", { type: "text/csv" }));
          const olay = (ad) => {
            const e = new DragEvent(ad, { dataTransfer: tasima, bubbles: true, cancelable: true });
            hedef.dispatchEvent(e);
            return { iptal: e.defaultPrevented, etki: tasima.dropEffect };
          };
          const isaretli = () => hedef.closest(".dosya")?.classList.contains("birak") ?? false;
          const sonuc = { ustunde: olay("dragover"), isaretli: isaretli() };
          sonuc.birakinca = olay("drop").iptal;
          sonuc.kaldi = isaretli();
          return sonuc;
        }, secici);

      assert.deepEqual(await surukle("h1"), {
        ustunde: { iptal: true, etki: "none" },
        isaretli: false,
        birakinca: true,
        kaldi: false,
      });
      const alanda = await surukle("#banka");
      assert.equal(alanda.ustunde.iptal, false);
      assert.equal(alanda.isaretli, true);
      assert.equal(alanda.birakinca, false);
      assert.equal(alanda.kaldi, false);
    }));
});
