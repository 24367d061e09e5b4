"use strict";
// A customer's month of the working folder opened from the dashboard: its report, and
// its columns to change.

const { describe, it } = require("node:test");
const assert = require("node:assert/strict");
const { oturum } = require("./yolculuk");
const { SUTUNLAR, ornekAjansiAc, ayRaporu } = require("./adimlar");

describe("müşteri ayı", () => {
  const o = oturum();

  it("raporu aç, sonra sütunları düzenle", (t) =>
    o.yolculuk(t, async (sayfa) => {
      await ornekAjansiAc(sayfa);
      await ayRaporu(sayfa, "Pırılcık Mutfak Eşyaları", "Eylül 2026");
      await sayfa.getByRole("button", { name: "Sütunları düzenle" }).click();
      await sayfa.waitForURL(SUTUNLAR);
      assert.equal(
        await sayfa.getByRole("heading", { level: 1 }).innerText(),
        "Sütunları kontrol edin",
      );
      const kaynak = sayfa.locator(".kutu.bilgi").filter({ hasText: "Çalışma klasöründen: " });
      assert.match(
        await kaynak.innerText(),
        /^Çalışma klasöründen: Pırılcık Mutfak Eşyaları, Eylül 2026\. /,
      );
    }));
});
