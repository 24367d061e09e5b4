"use strict";
// The steps and readings that several journey files share, as a user takes and reads
// them.

const assert = require("node:assert/strict");

// From the home page to the report of the built-in sample month, its columns as guessed.
async function ornekAyRaporu(sayfa) {
  await sayfa.getByRole("button", { name: "Örnek ayı aç" }).click();
  await sayfa.waitForURL(/\/sutunlar$/);
  await sayfa.getByRole("button", { name: "Mutabakatı çalıştır" }).click();
  await sayfa.waitForURL(/\/rapor\/[^/]+$/);
}

// The dashboard processes the sample agency's months in the background; each look is a
// reload, a bounded number of them.
const YENILEME = 60;
const YENILEME_ARASI_MS = 500;

// Each customer of the dashboard with its month rows' badges ("Ekim 2026: Tamam").
function panoDurumlari(sayfa) {
  return sayfa.locator("table.pano-tablo tbody").evaluateAll((gruplar) =>
    gruplar.map((g) => ({
      musteri: g.querySelector("tr.grup strong").textContent,
      aylar: Array.from(g.querySelectorAll("tr:not(.grup)"), (tr) => {
        const rozet = tr.querySelector(".rozet");
        return `${tr.cells[0].textContent}: ${rozet ? rozet.textContent.trim() : ""}`;
      }),
    })),
  );
}

// From the home page to the sample agency's dashboard once every month has a final
// state; gives those states.
async function ornekAjansiAc(sayfa) {
  await sayfa.getByRole("button", { name: "Örnek ajansı aç" }).click();
  await sayfa.waitForURL(/\/pano\?/);
  assert.equal(await sayfa.getByRole("heading", { level: 1 }).innerText(), "Ajans panosu");
  const bitti = (d) =>
    d.every((m) => m.aylar.every((a) => /: (Tamam|İşlendi|Dosya eksik)$/.test(a)));
  let durumlar = await panoDurumlari(sayfa);
  for (let i = 0; i < YENILEME && !bitti(durumlar); ++i) {
    await sayfa.waitForTimeout(YENILEME_ARASI_MS);
    await sayfa.reload();
    durumlar = await panoDurumlari(sayfa);
  }
  return durumlar;
}

// From the dashboard to the report of one customer's month ("Ekim 2026").
async function ayRaporu(sayfa, musteri, ay) {
  const satir = sayfa
    .locator("table.pano-tablo tbody")
    .filter({ has: sayfa.locator("tr.grup strong", { hasText: musteri }) })
    .locator("tr")
    .filter({ has: sayfa.getByRole("cell", { name: ay, exact: true }) });
  await satir.getByRole("button", { name: "Raporu aç" }).click();
  await sayfa.waitForURL(/\/rapor\/[^/]+$/);
  assert.equal(
    await sayfa.getByRole("heading", { level: 1 }).innerText(),
    `Mutabakat raporu: ${musteri}, ${ay}`,
  );
}

// Rows of a table as a user reads them: each row's cells under its table's column
// headings (a row's heading cell counts as its first cell).
function hucreleri(satirlar) {
  return satirlar.evaluateAll((trler) =>
    trler.map((tr) => {
      const basliklar = Array.from(tr.closest("table").tHead.rows[0].cells, (h) =>
        h.innerText.trim(),
      );
      return Object.fromEntries(Array.from(tr.cells, (h, i) => [basliklar[i], h.innerText.trim()]));
    }),
  );
}

// The parts of a printable page that are there for the screen alone: the breadcrumb, the
// theme button, the month's page list and the hint on saving it as a PDF.
function ekranParcalari(sayfa) {
  return {
    "Bulunduğunuz yer": sayfa.getByRole("navigation", { name: "Bulunduğunuz yer" }),
    "Koyu tema": sayfa.getByRole("button", { name: "Koyu tema" }),
    "Bu ayın sayfaları": sayfa.getByRole("navigation", { name: "Bu ayın sayfaları" }),
    "PDF ipucu": sayfa.getByText("PDF olarak kaydetmek için tarayıcının Yazdır komutunu"),
  };
}

// An A4 sheet at the screen's 96 pixels an inch.
const A4_PX = { en: (210 / 25.4) * 96, boy: (297 / 25.4) * 96 };

// The page as the browser lays it out for paper: its print styles in a window as wide as
// the sheet.
async function kagitta(sayfa) {
  await sayfa.setViewportSize({ width: Math.round(A4_PX.en), height: Math.round(A4_PX.boy) });
  await sayfa.emulateMedia({ media: "print" });
}

// The names of those of the named parts that the page shows.
async function gorunenler(parcalar) {
  const adlar = [];
  for (const [ad, parca] of Object.entries(parcalar)) if (await parca.isVisible()) adlar.push(ad);
  return adlar;
}

// The working folder the dashboard names under its heading.
async function calismaKlasoru(sayfa) {
  const desen = /^Çalışma klasörü: (.+) · \d+ müşteri$/;
  const not = await sayfa.locator("p.not").filter({ hasText: desen }).innerText();
  return desen.exec(not.trim())[1];
}

// An amount as the pages write it ("−1.234,56 TL") in kuruş.
function kurus(metin) {
  const m = /^([−-]?)([\d.]+),(\d\d)(?: TL)?$/.exec(metin.trim());
  assert.ok(m, `not an amount: ${JSON.stringify(metin)}`);
  const deger = Number(m[2].replaceAll(".", "")) * 100 + Number(m[3]);
  return m[1] ? -deger : deger;
}

// The rows of a CSV text with ";" between fields and fields in double quotes.
function csvSatirlari(metin) {
  const satirlar = [];
  let satir = [];
  let alan = "";
  let tirnakta = false;
  for (let i = 0; i < metin.length; ++i) {
    const c = metin[i];
    if (tirnakta) {
      if (c === '"' && metin[i + 1] === '"') {
        alan += '"';
        ++i;
      } else if (c === '"') {
        tirnakta = false;
      } else {
        alan += c;
      }
    } else if (c === '"') {
      tirnakta = true;
    } else if (c === ";") {
      satir.push(alan);
      alan = "";
    } else if (c === "\n" || c === "\r") {
      if (c === "\r" && metin[i + 1] === "\n") ++i;
      satir.push(alan);
      satirlar.push(satir);
      satir = [];
      alan = "";
    } else {
      alan += c;
    }
  }
  if (alan !== "" || satir.length > 0) {
    satir.push(alan);
    satirlar.push(satir);
  }
  return satirlar;
}

module.exports = {
  ornekAyRaporu,
  ornekAjansiAc,
  ayRaporu,
  hucreleri,
  ekranParcalari,
  A4_PX,
  kagitta,
  gorunenler,
  calismaKlasoru,
  kurus,
  csvSatirlari,
};
