"use strict";
// The steps and readings that several journey files share, as a user takes and reads
// them.

const assert = require("node:assert/strict");
const url = require("node:url");
const zlib = require("node:zlib");

// The column page's address: it names the files it shows, so that another tab's newer
// files never take their place.
const SUTUNLAR = /\/sutunlar\?oturum=[0-9a-f]{16}(&|$)/;

// From the home page to the report of the built-in sample month, its columns as guessed.
async function ornekAyRaporu(sayfa) {
  await sayfa.getByRole("button", { name: "Örnek ayı aç" }).click();
  await sayfa.waitForURL(SUTUNLAR);
  await sayfa.getByRole("button", { name: "Mutabakatı çalıştır" }).click();
  await sayfa.waitForURL(/\/rapor\/[^/]+$/);
}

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

const ISLEME_SURESI_MS = 120000;
const YENILEME_ARASI_MS = 500;

// Reads the page with `oku` until `bitti` holds of what it read, reloading in between,
// for at most a while (a loaded machine runs the sanitized program slowly); gives the
// last reading. For pages that show work the program does in the background.
async function yenileyerekBekle(sayfa, oku, bitti) {
  let okunan = await oku();
  for (const son = Date.now() + ISLEME_SURESI_MS; !bitti(okunan) && Date.now() < son; ) {
    await sayfa.waitForTimeout(YENILEME_ARASI_MS);
    await sayfa.reload();
    okunan = await oku();
  }
  return okunan;
}

// A month's badge once its processing is over ("Ekim 2026: Tamam").
const SON_DURUM = /: (Tamam|İşlendi|Dosya eksik)$/;

// From the home page to the sample agency's dashboard once every month has a final
// state; gives those states.
async function ornekAjansiAc(sayfa) {
  await sayfa.getByRole("button", { name: "Örnek ajansı aç" }).click();
  await sayfa.waitForURL(/\/pano\?/);
  assert.equal(await sayfa.getByRole("heading", { level: 1 }).innerText(), "Ajans panosu");
  return yenileyerekBekle(
    sayfa,
    () => panoDurumlari(sayfa),
    (d) => d.every((m) => m.aylar.every((a) => SON_DURUM.test(a))),
  );
}

// A customer's rows on the dashboard: its heading row with its links, and its months.
function musteriGrubu(sayfa, musteri) {
  return sayfa
    .locator("table.pano-tablo tbody")
    .filter({ has: sayfa.locator("tr.grup strong", { hasText: musteri }) });
}

// From the dashboard to the report of one customer's month ("Ekim 2026").
async function ayRaporu(sayfa, musteri, ay) {
  const satir = musteriGrubu(sayfa, musteri)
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

// Opens a file from disk as a kept file is read: in a browser context of its own with
// the network off. Hands the page to `is`, then fails if the page asked for anything
// beyond the disk.
async function diskten(sayfa, yol, is) {
  const baglam = await sayfa.context().browser().newContext({ offline: true });
  const disari = [];
  baglam.on("request", (istek) => {
    if (!istek.url().startsWith("file:")) disari.push(istek.url());
  });
  try {
    const acilan = await baglam.newPage();
    await acilan.goto(url.pathToFileURL(yol).href);
    await is(acilan);
    assert.deepEqual(disari, [], "the file asked for something beyond the disk");
  } finally {
    await baglam.close();
  }
}

// The files of a ZIP archive by name; its entries stored or deflated, as ZIP writers
// write them.
function zipDosyalari(arsiv) {
  const son = arsiv.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  assert.ok(son >= 0, "not a ZIP archive: no end of its central directory");
  const adet = arsiv.readUInt16LE(son + 10);
  let yer = arsiv.readUInt32LE(son + 16);
  const dosyalar = new Map();
  for (let i = 0; i < adet; ++i) {
    assert.equal(arsiv.readUInt32LE(yer), 0x02014b50, "a broken central directory");
    const yontem = arsiv.readUInt16LE(yer + 10);
    const boy = arsiv.readUInt32LE(yer + 20);
    const adBoyu = arsiv.readUInt16LE(yer + 28);
    const ekBoyu = arsiv.readUInt16LE(yer + 30);
    const notBoyu = arsiv.readUInt16LE(yer + 32);
    const yerel = arsiv.readUInt32LE(yer + 42);
    const ad = arsiv.toString("utf8", yer + 46, yer + 46 + adBoyu);
    const veriYeri = yerel + 30 + arsiv.readUInt16LE(yerel + 26) + arsiv.readUInt16LE(yerel + 28);
    const veri = arsiv.subarray(veriYeri, veriYeri + boy);
    assert.ok(yontem === 0 || yontem === 8, `${ad}: compression method ${yontem}`);
    dosyalar.set(ad, yontem === 8 ? zlib.inflateRawSync(veri) : Buffer.from(veri));
    yer += 46 + adBoyu + ekBoyu + notBoyu;
  }
  return dosyalar;
}

// 2×3 matrices of PDF drawing, [a b c d e f], applied as PDF does: first a, then b.
function matrisCarp(a, b) {
  return [
    a[0] * b[0] + a[1] * b[2],
    a[0] * b[1] + a[1] * b[3],
    a[2] * b[0] + a[3] * b[2],
    a[2] * b[1] + a[3] * b[3],
    a[4] * b[0] + a[5] * b[2] + b[4],
    a[4] * b[1] + a[5] * b[3] + b[5],
  ];
}

// The sheets of a PDF the browser printed, in order, each with `dolu`: how far down the
// sheet its lowest line of text stands, as a share of the sheet's height (0 for a sheet
// without text). Reads the page tree and follows the drawing state through each page's
// content (its streams deflated, as the browser writes them) to where text is shown.
function pdfSayfalari(pdf) {
  const metin = pdf.toString("latin1");
  const nesneler = new Map();
  for (const m of metin.matchAll(/(?:^|\s)(\d+) 0 obj\b/g)) {
    const bas = m.index + m[0].length;
    const son = metin.indexOf("endobj", bas);
    const govde = metin.slice(bas, son);
    const akis = /stream\r?\n/.exec(govde);
    const sozluk = akis ? govde.slice(0, akis.index) : govde;
    let veri = null;
    if (akis) {
      veri = pdf.subarray(bas + akis.index + akis[0].length, metin.lastIndexOf("endstream", son));
      if (/\/FlateDecode/.test(sozluk)) veri = zlib.inflateSync(veri);
    }
    nesneler.set(Number(m[1]), { sozluk, veri });
  }
  const refler = (s) => Array.from(s.matchAll(/(\d+) 0 R/g), (r) => nesneler.get(Number(r[1])));
  const agacMi = (n) => /\/Type\s*\/Pages\b/.test(n.sozluk);
  const kok = [...nesneler.values()].find((n) => agacMi(n) && !/\/Parent\b/.test(n.sozluk));
  assert.ok(kok, "not a PDF: no page tree");
  const sayfalar = [];
  const gez = (n) => {
    if (!agacMi(n)) return sayfalar.push(n);
    for (const k of refler(/\/Kids\s*\[([^\]]*)\]/.exec(n.sozluk)[1])) gez(k);
  };
  gez(kok);
  const birim = [1, 0, 0, 1, 0, 0];
  return sayfalar.map((s) => {
    const kutu = /\/MediaBox\s*\[([^\]]*)\]/.exec(s.sozluk)[1].trim().split(/\s+/).map(Number);
    const icerik = /\/Contents\s*(\[[^\]]*\]|\d+ 0 R)/.exec(s.sozluk)[1];
    const akis = refler(icerik)
      .map((n) => n.veri.toString("latin1"))
      .join("\n");
    let ctm = birim;
    let tm = birim;
    const yigin = [];
    let sayilar = [];
    let enAlt = kutu[3];
    const belirtec =
      /<[0-9A-Fa-f\s]*>|\((?:\\.|[^\\)])*\)|\/[^\s/[\]()<>]+|[-+]?(?:\d+\.?\d*|\.\d+)|[A-Za-z*'"]+|[[\]]/g;
    for (const [b] of akis.matchAll(belirtec)) {
      if (/^[-+.\d]/.test(b)) {
        sayilar.push(Number(b));
        continue;
      }
      if (b === "q") yigin.push(ctm);
      else if (b === "Q") ctm = yigin.pop();
      else if (b === "cm") ctm = matrisCarp(sayilar.slice(-6), ctm);
      else if (b === "BT") tm = birim;
      else if (b === "Tm") tm = sayilar.slice(-6);
      else if (b === "Td") tm = matrisCarp([1, 0, 0, 1, ...sayilar.slice(-2)], tm);
      else if (["Tj", "TJ", "'", '"'].includes(b))
        enAlt = Math.min(enAlt, matrisCarp(tm, ctm)[5]);
      // Strings, names and arrays are a text operator's operands; any other operator
      // uses up its numbers.
      if (!/^[<(/[\]]/.test(b)) sayilar = [];
    }
    return { dolu: (kutu[3] - enAlt) / (kutu[3] - kutu[1]) };
  });
}

module.exports = {
  SUTUNLAR,
  ornekAyRaporu,
  yenileyerekBekle,
  ornekAjansiAc,
  musteriGrubu,
  ayRaporu,
  hucreleri,
  ekranParcalari,
  A4_PX,
  kagitta,
  gorunenler,
  calismaKlasoru,
  kurus,
  csvSatirlari,
  diskten,
  zipDosyalari,
  pdfSayfalari,
};
