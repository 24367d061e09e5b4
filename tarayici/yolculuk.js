"use strict";
// What every journey file shares: the program as built, started once per file in a
// temporary folder of its own, and one headless Chromium that the file's journeys
// reuse, each journey in a fresh browser context. Whatever happens, the program, the
// browser and the folder are gone when the file ends.

const { before, after } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

let chromium;
try {
  ({ chromium } = require("playwright-core"));
} catch (err) {
  throw new Error("playwright-core is not installed: run `npm ci --ignore-scripts` in tarayici/", {
    cause: err,
  });
}

const KAYNAK = path.resolve(__dirname, "..");
const BEKLEME_MS = 30000;
const KAPANIS_MS = 5000;
const EKRAN_MS = 10000;

// Every new context opens a browser window whose address bar loads its suggestion popup
// as a web page, in a renderer of its own that nothing here looks at. Off, the journeys
// took 145-175 CPU-s and 135-165 s, against 190-200 CPU-s and 190-200 s in the runs
// between them (one file at a time on two cores). The browser keeps only the last
// --disable-features it is given, so the list repeats the one playwright-core (1.61)
// passes before it: compare the two when playwright-core is updated.
const KAPALI_OZELLIKLER = [
  "AvoidUnnecessaryBeforeUnloadCheckSync",
  "BoundaryEventDispatchTracksNodeRemoval",
  "DestroyProfileOnBrowserClose",
  "DialMediaRouteProvider",
  "GlobalMediaControls",
  "HttpsUpgrades",
  "LensOverlay",
  "MediaRouter",
  "PaintHolding",
  "ThirdPartyStoragePartitioning",
  "Translate",
  "AutoDeElevate",
  "RenderDocument",
  "OptimizationHints",
  "msForceBrowserSignIn",
  "msEdgeUpdateLaunchServicesPreferredVersion",
  "WebUIOmniboxAimPopup",
  "WebUIOmniboxPopup",
];

function ortamdan(ad) {
  const deger = process.env[ad];
  if (!deger) throw new Error(`${ad} is not set: the journeys run as ctest's Tarayici.Yolculuklar`);
  return deger;
}

// The Debian package's browser, found on PATH as a user would start it.
function chromiumYolu() {
  for (const klasor of (process.env.PATH || "").split(path.delimiter)) {
    if (!klasor) continue;
    const aday = path.join(klasor, "chromium");
    try {
      fs.accessSync(aday, fs.constants.X_OK);
      return aday;
    } catch {
      // not in this folder
    }
  }
  throw new Error("chromium is not on PATH: scripts/deps installs it");
}

// Starts the program; gives its process, its start address (read from the line it
// prints) and its end.
function programiBaslat(program, klasor) {
  const surec = spawn(program, ["-port", "0", "-tarayici=false"], {
    env: { ...process.env, HOME: klasor, TMPDIR: klasor },
    stdio: ["ignore", "pipe", "pipe"],
  });
  let cikti = "";
  const adres = new Promise((coz, reddet) => {
    const sure = setTimeout(
      () => reddet(new Error(`the program printed no address:\n${cikti}`)),
      BEKLEME_MS,
    );
    const oku = (parca) => {
      cikti += parca;
      const m = /^Norvak açık: (\S+)$/m.exec(cikti);
      if (m) {
        clearTimeout(sure);
        coz(m[1]);
      }
    };
    surec.stdout.setEncoding("utf8").on("data", oku);
    surec.stderr.setEncoding("utf8").on("data", oku);
    surec.on("error", (err) => {
      clearTimeout(sure);
      reddet(err);
    });
    surec.on("exit", (kod, sinyal) => {
      clearTimeout(sure);
      reddet(new Error(`the program ended (${kod ?? sinyal}) before its address:\n${cikti}`));
    });
  });
  const bitti = new Promise((coz) => surec.on("exit", coz));
  return { surec, adres, bitti };
}

function bitmisMi(surec) {
  return surec.exitCode !== null || surec.signalCode !== null;
}

function sureyleBekle(soz, ms) {
  let sure;
  const zaman = new Promise((coz) => (sure = setTimeout(coz, ms, false)));
  return Promise.race([soz.then(() => true), zaman]).finally(() => clearTimeout(sure));
}

function dosyaAdi(metin) {
  return metin.replace(/[^\p{L}\p{N}.]+/gu, "-").replace(/^-+|-+$/g, "");
}

// Registers the file's start and end, and gives its journeys the address and a runner.
//
//   const o = oturum();
//   it("…", (t) => o.yolculuk(t, async (sayfa) => { … }));
//
// A journey's page starts on the home page. A journey that fails leaves a screenshot of
// its page under the build folder (NORVAK_TARAYICI_CIKTI/ekran/). o.klasor is the file's
// temporary folder, for files a journey makes.
function oturum() {
  const dosya = path.basename(require.main ? require.main.filename : "yolculuk", ".test.js");
  const o = { adres: "", tarayici: null, program: null, klasor: "" };
  // Whether the program ended within the time a closed program has; for the end hook
  // and for a journey that closes the program itself.
  o.kapandiMi = () => sureyleBekle(o.program.bitti, KAPANIS_MS);

  // If the file is torn down before its end hook (an uncaught error), the program is
  // still ended by its PID and the folder removed; the browser is Playwright's to end.
  const sonCare = () => {
    if (o.program && !bitmisMi(o.program.surec)) o.program.surec.kill("SIGKILL");
    if (o.klasor) fs.rmSync(o.klasor, { recursive: true, force: true });
  };
  process.on("exit", sonCare);

  before(async () => {
    const program = ortamdan("NORVAK_TR");
    o.klasor = fs.mkdtempSync(path.join(os.tmpdir(), "norvak-tarayici-"));
    // Playwright puts the browser's profile and the downloads under the system's
    // temporary folder: this file's own, so that removing it leaves nothing behind.
    process.env.TMPDIR = o.klasor;
    o.program = programiBaslat(program, o.klasor);
    // Both start at once; whichever of them did start, the end hook ends.
    const [adres, tarayici] = await Promise.allSettled([
      o.program.adres,
      Promise.resolve().then(() =>
        chromium.launch({
          executablePath: chromiumYolu(),
          headless: true,
          // The closed network refuses these anyway; off, they cost no time.
          args: [
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            // Playwright's own list and the address bar's popup page.
            `--disable-features=${KAPALI_OZELLIKLER.join(",")}`,
          ],
          env: { ...process.env, HOME: o.klasor, TMPDIR: o.klasor },
        }),
      ),
    ]);
    if (tarayici.status === "fulfilled") o.tarayici = tarayici.value;
    if (adres.status === "rejected") throw adres.reason;
    if (tarayici.status === "rejected") throw tarayici.reason;
    o.adres = adres.value;
    // A journey that breaks after a security update of the browser shows it here.
    console.log(`${dosya}: Chromium ${o.tarayici.version()}, program at ${o.adres}`);
  });

  after(async () => {
    try {
      if (o.tarayici && o.adres && !bitmisMi(o.program.surec)) {
        // Ended as a user ends it; a program that does not go is killed below.
        const baglam = await o.tarayici.newContext();
        try {
          baglam.setDefaultTimeout(KAPANIS_MS);
          const sayfa = await baglam.newPage();
          await sayfa.goto(o.adres, { timeout: KAPANIS_MS });
          await sayfa.getByRole("button", { name: "Programı kapat" }).click();
        } catch (err) {
          console.log(`${dosya}: "Programı kapat" failed: ${err.message}`);
        } finally {
          await baglam.close();
        }
      }
      if (o.tarayici) await o.tarayici.close();
    } finally {
      if (o.program && !(await o.kapandiMi())) {
        console.log(`${dosya}: the program still ran ${KAPANIS_MS / 1000} s after it was closed`);
        o.program.surec.kill("SIGKILL");
        await o.program.bitti;
      }
      fs.rmSync(o.klasor, { recursive: true, force: true });
      process.removeListener("exit", sonCare);
    }
  });

  // A screenshot of the page under the build folder, named by the file and the name
  // given; a diagnostic line of the journey says where.
  const ekranYolu = (ad) =>
    path.join(ortamdan("NORVAK_TARAYICI_CIKTI"), "ekran", `${dosya}-${dosyaAdi(ad)}.png`);
  o.ekranGoruntusu = async (t, sayfa, ad) => {
    const yol = ekranYolu(ad);
    fs.mkdirSync(path.dirname(yol), { recursive: true });
    await sayfa.screenshot({ path: yol, fullPage: true, timeout: EKRAN_MS });
    t.diagnostic(`screenshot: ${yol}`);
    return yol;
  };

  o.yolculuk = async (t, adimlar) => {
    assert.ok(o.tarayici, "the browser did not start");
    const baglam = await o.tarayici.newContext({ acceptDownloads: true, locale: "tr-TR" });
    baglam.setDefaultTimeout(BEKLEME_MS);
    try {
      const sayfa = await baglam.newPage();
      await sayfa.goto(o.adres);
      try {
        await adimlar(sayfa);
        // A screenshot of an earlier failure would mislead.
        fs.rmSync(ekranYolu(t.name), { force: true });
      } catch (err) {
        await o.ekranGoruntusu(t, sayfa, t.name).catch((hata) =>
          t.diagnostic(`no screenshot: ${hata.message}`),
        );
        throw err;
      }
    } finally {
      await baglam.close();
    }
  };
  return o;
}

// A fixture of the repository, by its path from the top (src/…/testdata/…).
function fikstur(yol) {
  return path.join(KAYNAK, yol);
}

module.exports = { oturum, fikstur };
