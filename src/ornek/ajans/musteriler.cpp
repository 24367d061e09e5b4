/*
 * Defines the five sample customers and the candidate. Each builder seeds its own zar with a fixed
 * number, draws sales for each month, and plants irregularities: rate overrides, coupons, orders
 * left without payout, late, short or missing payments, extra Hepsiburada rows, and a raised
 * declaration. From the same month object it then builds the marketplace files and the bank
 * movements, and gathers everything into ayDosyalari. Draws are consumed in call order, so moving
 * a call inside a builder changes all the data after it.
 */
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ornek/ajans/musteriler_ic.h"
#include "ornek/ajans/uretec_ic.h"
#include "ornek/ajans/yazim_ic.h"
#include "temel/bicim.h"

namespace ornek::ajans {

namespace {

constexpr std::string_view kReklam = "Reklam hizmet bedeli";
constexpr std::string_view kTedarikci = "HAVALE GIDEN TEDARIKCI";
constexpr std::string_view kIyzicoDosyasi = "odeme/iyzico-hakedis.csv";
constexpr std::string_view kHbDosyasi = "pazaryeri/hepsiburada/hepsiburada-muhasebe.xlsx";
constexpr std::string_view kBankaKitabi = "banka/hesap-hareketleri.xlsx";

using sapmalar = std::map<std::string, sapma, std::less<>>;

// For example, (2026, 9) gives "2026-09".
std::string ayAnahtari(int yil, int ay) { return temel::Bicimle("%04d-%02d", yil, ay); }

// The month after the given one, as (year, month).
std::pair<int, int> sonrakiAy(int yil, int ay) {
  // For example, (2025, 12) gives (2026, 1).
  return ay == 12 ? std::pair{yil + 1, 1} : std::pair{yil, ay + 1};
}

// The rate of the sale after `atla` others of the product that can carry one.
temel::Durum oranVer(std::vector<satis>& liste, std::string_view barkod, int atla,
                     std::int64_t oran) {
  // A failure from ilkUrunlu is returned as is, which is why builders that call this return
  // HataVeya.
  TEMEL_ATA(const std::size_t i, ilkUrunlu(liste, barkod, atla));
  liste[i].oran = oran;
  return {};
}

void kuponlar(std::vector<satis>& liste, std::span<const std::size_t> konumlar,
              std::int64_t kupon) {
  // The positions are indices into the list and must be below its size. Returned sales are
  // skipped.
  for (const std::size_t i : konumlar)
    if (liste[i].iade.SifirMi()) liste[i].kupon = kupon;
}

void ekle(std::vector<bankaSatiri>& hedef, const std::vector<bankaSatiri>& kaynak) {
  hedef.insert(hedef.end(), kaynak.begin(), kaynak.end());
}

// The other movements from the 8th and the supplier transfer on the 10th of the next
// month.
void ayHareketleri(zar& z, std::vector<bankaSatiri>& banka, int yil, int ay, std::int64_t havale) {
  // digerHareketler counts its days from the 8th, so its offset of 25 lands on the 33rd, which
  // falls in the next month. Callers pass havale as a negative amount.
  ekle(banka, digerHareketler(z, gunu(yil, ay, 8)));
  const auto [sYil, sAy] = sonrakiAy(yil, ay);
  banka.push_back({gunu(sYil, sAy, 10), std::string(kTedarikci), havale});
}

beyan::Rakam rakam(int yil, int ay, std::int64_t tutar) {
  // The declaration figure is a monthly one, with quarter and off-market amount both zero.
  return {.Donem = {.Yil = yil, .Ceyrek = 0, .Ay = ay}, .Tutar = tutar, .PazarDisi = 0};
}

// One VAT rate for every product; TekVar marks the rate as set.
stopaj::KDVOranlari tekOran(std::int64_t oran) {
  stopaj::KDVOranlari k;
  k.Tek = oran;
  k.TekVar = true;
  return k;
}

// The payment date of the order of the week holding the date; a date past the month's
// last week is settled with the last order.
temel::Zaman odemeGunu(int yil, int ay, const temel::Zaman& tarih) {
  const haftaListesi liste = haftalar(yil, ay);
  const int h = hafta(liste, tarih);
  // A week index below zero falls back to index 3 of the list.
  return liste[h < 0 ? 3 : static_cast<std::size_t>(h)].second.TarihEkle(0, 0, 7);
}

// Lavantacık is the only customer whose build can fail, through oranVer.
temel::HataVeya<musteriVerisi> lavanta() {
  const std::vector<mal> urunler{{"LVB-1001", 34990, 1500, 2000}, {"LVB-1002", 27950, 1200, 2000},
                                 {"LVB-1003", 89990, 1500, 2000}, {"LVB-1004", 18990, 1800, 2000},
                                 {"LVB-1005", 52500, 1500, 2000}, {"LVB-1006", 12990, 1800, 2000},
                                 {"LVB-1007", 23900, 1200, 2000}, {"LVB-1008", 64900, 1500, 2000}};
  const std::vector<std::int64_t> agirliklar{6, 4, 4, 3, 2, 3, 2, 1};
  // The five customers and the candidate use consecutive seeds.
  zar z(1592590337);
  musteriVerisi m;
  m.ad = "Lavantacık Kozmetik";
  beyan::Kayit beyanKaydi;
  beyanKaydi.Tanim = {.Kanallar = {"trendyol"}, .KDVDahil = false, .IadeDusulmus = true};

  for (const int ay : {9, 10}) {
    const bool eylul = ay == 9;
    trendyolAyi ty;
    ty.satislar = satislar(z, "TY1", urunler, 2026, ay, eylul ? 230 : 240, agirliklar);
    if (eylul) {
      // In September the third and seventh LVB-1001 sales and the second and fourth LVB-1002 sales
      // get higher rates.
      TEMEL_DENE(oranVer(ty.satislar, "LVB-1001", 2, 1800));
      TEMEL_DENE(oranVer(ty.satislar, "LVB-1001", 6, 1800));
      TEMEL_DENE(oranVer(ty.satislar, "LVB-1002", 1, 1350));
      TEMEL_DENE(oranVer(ty.satislar, "LVB-1002", 3, 1350));
      kuponlar(ty.satislar, std::vector<std::size_t>{4, 11, 19}, 2500);
      emirsizBirak(ty.satislar, 29, 3);
    } else {
      // The new agreed rate of LVB-1003 from October.
      for (satis& s : ty.satislar)
        if (s.urun.barkod == "LVB-1003") s.oran = 1750;
      TEMEL_DENE(oranVer(ty.satislar, "LVB-1001", 4, 1800));
      TEMEL_DENE(oranVer(ty.satislar, "LVB-1002", 2, 1350));
      kuponlar(ty.satislar, std::vector<std::size_t>{7, 23}, 3000);
      emirsizBirak(ty.satislar, 30, 2);
    }
    ty.kargo = 3499;
    ty.faturaOneki = "TYK2026";
    ty.faturalar = {
        eylul ? fatura{gunu(2026, 9, 10), "TYR2026004815", 450000, 1, std::string(kReklam)}
              : fatura{gunu(2026, 10, 9), "TYR2026005322", 450000, 1, std::string(kReklam)}};
    // Trendyol order numbers start at 410101 in September and 410105 in October.
    ty.kur(2026, ay, eylul ? 410101 : 410105);
    // The iyzico draws are made after the month's Trendyol draws.
    const iyzicoSonucu iyzico = iyzicoAyi(z, 2026, ay, "LV");

    sapmalar sapan;
    if (eylul) {
      sapan[ty.emirler[2].no] = {.gec = 9};
    } else {
      // These three deviations are what the batch test expects to find as a timing difference, a
      // partial payment of -45000 and an unmatched order.
      sapan[ty.emirler[0].no] = {.gec = 8};
      sapan[ty.emirler[1].no] = {.eksik = 45000};
      sapan[ty.emirler[3].no] = {.yok = true};
    }
    // The Trendyol payouts, iyzico payouts, other movements and supplier transfer are merged here;
    // bankaDosyasi orders them by date.
    std::vector<bankaSatiri> banka = odemeler(ty.emirler, trendyolAciklamasi, sapan);
    ekle(banka, iyzico.hareketler);
    ayHareketleri(z, banka, 2026, ay, eylul ? -320000 : -290000);

    // The declared base is the statements' withholding base plus the base of sales left without an
    // order.
    std::int64_t matrah = stopajMatrahi(ty) + emirsizMatrah(ty.satislar);
    // October's declared base stands 3.480,00 TL above the statements.
    if (!eylul) matrah += 348000;
    beyanKaydi.Rakamlar.push_back(rakam(2026, ay, matrah));

    ayDosyalari a{.ay = ayAnahtari(2026, ay), .dosyalar = trendyolDosyalari(ty)};
    a.dosyalar.push_back({std::string(kIyzicoDosyasi), iyzico.csv});
    a.dosyalar.push_back({"banka/banka-hesap-hareketleri.xlsx",
                          bankaDosyasi(banka, eylul ? 8640000 : 9120000, true)});
    m.aylar.push_back(std::move(a));
  }

  const auto oran = [](std::string barkod, std::int64_t yuzde, temel::Zaman baslangic) {
    calisma::Oran o;
    o.Kanal = "trendyol";
    o.Barkod = std::move(barkod);
    o.Oran = yuzde;
    o.Baslangic = baslangic;
    return o;
  };
  // Three products have rates from the start of the year. LVB-1003 gets a second, higher rate from
  // October, which carries the notice day and the change label set below.
  m.oranlar = {oran("LVB-1002", 1200, gunu(2026, 1, 1)), oran("LVB-1003", 1500, gunu(2026, 1, 1)),
               oran("LVB-1003", 1750, gunu(2026, 10, 1)), oran("LVB-1007", 1200, gunu(2026, 1, 1))};
  m.oranlar[2].BildirimGunu = gunu(2026, 9, 25);
  m.oranlar[2].Degisim = "artış";
  // Only the LVB-1003 entry carries a cargo cost and has its cargo flag set.
  m.maliyetler = {{"LVB-1001", 14500, 0, false},
                  {"LVB-1002", 11200, 0, false},
                  {"LVB-1003", 38900, 1500, true},
                  {"LVB-1004", 6900, 0, false},
                  {"LVB-1005", 21800, 0, false}};
  m.kdv = tekOran(2000);
  m.beyan = std::move(beyanKaydi);
  return m;
}

// Pırılcık sells only on Hepsiburada and cannot fail, so it returns a plain value.
musteriVerisi piril() {
  const std::vector<mal> urunler{{"PRL-2001", 45900, 1800, 2000}, {"PRL-2002", 28990, 1800, 2000},
                                 {"PRL-2003", 74900, 1500, 2000}, {"PRL-2004", 15990, 2000, 2000},
                                 {"PRL-2005", 33900, 1800, 2000}, {"PRL-2006", 98900, 1500, 2000}};
  const std::vector<std::int64_t> agirliklar{5, 5, 3, 4, 3, 1};
  zar z(1592590338);
  musteriVerisi m;
  m.ad = "Pırılcık Mutfak Eşyaları";

  for (const int ay : {9, 10}) {
    hbAyi hb;
    hb.satislar = satislar(z, "HB2", urunler, 2026, ay, 150, agirliklar);
    hb.kargo = 2950;
    // Adds an extra row tied to the sale at konum. Its payment date comes from odemeGunu, so the
    // amount joins that week's order total in hbAyi::satirlar.
    const auto satir = [&](std::size_t konum, const temel::Zaman& tarih, std::string_view tip,
                           bool gelir, std::int64_t tutar, bool barkodlu) {
      const satis& s = hb.satislar[konum];
      hb.ekSatirlar.push_back({tarih, std::string(tip), gelir, s.no, s.paket,
                               barkodlu ? s.urun.barkod : "", 0, tutar,
                               odemeGunu(2026, ay, tarih)});
    };
    // Campaign discount income of 4000 on the 7th and 31st sales.
    for (const std::size_t konum : {std::size_t{6}, std::size_t{30}})
      satir(konum, hb.satislar[konum].tarih, "Kampanya indirimleri", true, 4000, true);
    if (ay == 9) {
      // A second cargo charge, refunded the next day.
      const temel::Zaman t = hb.satislar[5].tarih;
      satir(5, t.TarihEkle(0, 0, 1), "Kargo katkı payı gideri", false, 2950, false);
      satir(5, t.TarihEkle(0, 0, 2), "Kargo katkı payı iadesi", true, 2950, false);
    } else {
      // October has an unrefunded cargo charge, a return two days after sale 12 with no commission
      // refund, a 15000 customer satisfaction charge and a 75000 marketing fee on the 16th.
      satir(8, hb.satislar[8].tarih.TarihEkle(0, 0, 1), "Kargo katkı payı gideri", false, 2950,
            false);
      satis& iade = hb.satislar[12];
      iade.iade = iade.tarih.TarihEkle(0, 0, 2);
      hb.komisyonIadesiz.insert(iade.no);
      satir(20, hb.satislar[20].tarih, "Müşteri memnuniyeti yansıtma", false, 15000, false);
      const temel::Zaman pazarlama = gunu(2026, ay, 16);
      hb.ekSatirlar.push_back({pazarlama, "Pazarlama bedeli", false, "", "", "", 0, 75000,
                               odemeGunu(2026, ay, pazarlama)});
    }
    ayDosyalari a{.ay = ayAnahtari(2026, ay), .dosyalar = {}};
    // The first record numbers differ between the months, so the two months' record numbers do not
    // overlap.
    a.dosyalar.push_back({std::string(kHbDosyasi), hb.dosya(2026, ay, ay == 9 ? 880000 : 881000)});

    // hb.emirler is filled only by the dosya call above, so this line must come after it.
    std::vector<bankaSatiri> banka = odemeler(hb.emirler, hepsiburadaAciklamasi, {});
    ayHareketleri(z, banka, 2026, ay, -180000);
    a.dosyalar.push_back({"banka/hesap-ekstresi.csv", bankaDosyasi(banka, 5230000, false)});
    m.aylar.push_back(std::move(a));
  }
  calisma::DenetimAyari denetim;
  // A 15-day objection period for Hepsiburada is the customer's only audit setting.
  denetim.ItirazSuresi["hepsiburada"] = 15;
  m.denetim = std::move(denetim);
  m.kdv = tekOran(2000);
  return m;
}

// Yıldızbaz sells on Trendyol and Hepsiburada, and both payouts land in one bank ledger.
musteriVerisi kuzey() {
  const std::vector<mal> urunler{{"KYO-3001", 39900, 1500, 2000}, {"KYO-3002", 21900, 1500, 2000},
                                 {"KYO-3003", 64900, 1300, 2000}, {"KYO-3004", 12900, 1700, 2000},
                                 {"KYO-3005", 8990, 1100, 1000},  {"KYO-3006", 14990, 1100, 1000}};
  const std::vector<std::int64_t> agirliklar{4, 4, 2, 3, 4, 3};
  zar z(1592590339);
  musteriVerisi m;
  m.ad = "Yıldızbaz Oyuncak";

  for (const int i : {0, 1}) {
    const int ay = 9 + i;
    std::vector<mal> kopya = urunler;
    // October's Trendyol rates are raised by 200 on a copy, while Hepsiburada keeps the original
    // list.
    if (i == 1)
      for (mal& u : kopya) u.oran += 200;
    trendyolAyi ty;
    ty.satislar = satislar(z, "TY3", kopya, 2026, ay, 170, agirliklar);
    ty.kargo = 2999;
    ty.faturaOneki = "TYK2026";
    ty.kur(2026, ay, 520101 + 4 * i);

    hbAyi hb;
    hb.satislar = satislar(z, "HB3", urunler, 2026, ay, 60, agirliklar);
    hb.kargo = 2950;
    ayDosyalari a{.ay = ayAnahtari(2026, ay), .dosyalar = trendyolDosyalari(ty)};
    a.dosyalar.push_back({std::string(kHbDosyasi), hb.dosya(2026, ay, i == 0 ? 3300000 : 3301000)});

    sapmalar sapan;
    if (i == 1) {
      // The third Hepsiburada order gets the key "hb-3" after its file is written, so the
      // deviation below can find it. The order pays six days late.
      hb.emirler[2].no = "hb-3";
      sapan["hb-3"] = {.gec = 6};
    }
    std::vector<bankaSatiri> banka = odemeler(ty.emirler, trendyolAciklamasi, {});
    ekle(banka, odemeler(hb.emirler, hepsiburadaAciklamasi, sapan));
    ayHareketleri(z, banka, 2026, ay, -150000);
    a.dosyalar.push_back({std::string(kBankaKitabi), bankaDosyasi(banka, 3100000, true)});
    m.aylar.push_back(std::move(a));
  }
  // Per-product VAT rates from the original list, with no single rate set.
  for (const mal& u : urunler) m.kdv.Urun[u.barkod] = u.kdv;
  return m;
}

// Çömlekada has no September bank file and declares only October.
musteriVerisi ada() {
  const std::vector<mal> urunler{{"ADS-4001", 54900, 1700, 2000},
                                 {"ADS-4002", 32900, 1700, 2000},
                                 {"ADS-4003", 89900, 1500, 2000},
                                 {"ADS-4004", 18900, 1900, 2000},
                                 {"ADS-4005", 26900, 1700, 2000}};
  const std::vector<std::int64_t> agirliklar{4, 4, 2, 3, 3};
  zar z(1592590340);
  musteriVerisi m;
  m.ad = "Çömlekada Seramik";
  beyan::Kayit beyanKaydi;
  beyanKaydi.Tanim = {.Kanallar = {"trendyol"}, .KDVDahil = false, .IadeDusulmus = true};

  for (const int ay : {9, 10}) {
    trendyolAyi ty;
    ty.satislar = satislar(z, "TY4", urunler, 2026, ay, ay == 9 ? 110 : 120, agirliklar);
    ty.kargo = 3999;
    ty.faturaOneki = "TYK2026";
    ty.kur(2026, ay, ay == 9 ? 630101 : 630105);
    ayDosyalari a{.ay = ayAnahtari(2026, ay), .dosyalar = trendyolDosyalari(ty)};
    // September has no bank statement.
    if (ay == 10) {
      std::vector<bankaSatiri> banka = odemeler(ty.emirler, trendyolAciklamasi, {});
      ayHareketleri(z, banka, 2026, ay, -120000);
      a.dosyalar.push_back({std::string(kBankaKitabi), bankaDosyasi(banka, 2750000, true)});
      // The payouts of October raised by 4 per mille and cut to whole lira.
      std::int64_t d = 0;
      // Only orders whose payment date falls in October count.
      for (const emir& e : ty.emirler)
        if (e.oda.Ay() == 10) d += e.odenen;
      // For example, d = 123456 gives 123456 + 493 = 123949, which is cut to 123900.
      beyanKaydi.Rakamlar.push_back(rakam(2026, 10, (d + d * 4 / 1000) / 100 * 100));
    }
    m.aylar.push_back(std::move(a));
  }
  m.kdv = tekOran(2000);
  m.beyan = std::move(beyanKaydi);
  return m;
}

// Kalemkuşu's months run across a year end, so the year changes between the two months.
musteriVerisi defne() {
  const std::vector<mal> urunler{{"DFK-6001", 8990, 1500, 2000},
                                 {"DFK-6002", 24900, 1500, 2000},
                                 {"DFK-6003", 4990, 1800, 2000},
                                 {"DFK-6004", 15900, 1500, 2000},
                                 {"DFK-6005", 36900, 1300, 2000}};
  const std::vector<std::int64_t> agirliklar{5, 3, 6, 3, 2};
  zar z(1592590341);
  musteriVerisi m;
  m.ad = "Kalemkuşu Kırtasiye";

  for (const int i : {0, 1}) {
    const int yil = i == 0 ? 2025 : 2026;
    const int ay = i == 0 ? 12 : 1;
    trendyolAyi ty;
    ty.satislar = satislar(z, "TY5", urunler, yil, ay, 150, agirliklar);
    kuponlar(ty.satislar, std::vector<std::size_t>{9, 33}, 1500);
    ty.kargo = 2999;
    // For example, "TYK2025" for the December month.
    ty.faturaOneki = temel::Bicimle("TYK%d", yil);
    const std::string reklam(kReklam);
    if (i == 0)
      ty.faturalar = {{gunu(2025, 12, 11), "TYR2025009133", 185000, 1, reklam},
                      {gunu(2025, 12, 23), "TYR2025009517", 240000, 3, reklam}};
    else
      ty.faturalar = {{gunu(2026, 1, 14), "TYR2026000287", 120000, 2, reklam}};
    // Order numbers start at 740101 in December and 740105 in January.
    ty.kur(yil, ay, 740101 + 4 * i);

    std::vector<bankaSatiri> banka = odemeler(ty.emirler, trendyolAciklamasi, {});
    ayHareketleri(z, banka, yil, ay, -95000);
    ayDosyalari a{.ay = ayAnahtari(yil, ay), .dosyalar = trendyolDosyalari(ty)};
    a.dosyalar.push_back({std::string(kBankaKitabi), bankaDosyasi(banka, 1980000, true)});
    m.aylar.push_back(std::move(a));
  }
  m.kdv = tekOran(2000);
  return m;
}

}  // namespace

// dosyalar() returns the settlements file and the other financials file, in that order.
std::vector<dosya> trendyolDosyalari(trendyolAyi& ay) {
  auto [hesaplar, diger] = ay.dosyalar();
  return {{"pazaryeri/trendyol-settlements.json", std::move(hesaplar)},
          {"pazaryeri/trendyol-otherfinancials.json", std::move(diger)}};
}

// The customers come in a fixed order. Only lavanta can fail, so only its result goes through
// TEMEL_ATA.
temel::HataVeya<std::vector<musteriVerisi>> Musteriler() {
  TEMEL_ATA(musteriVerisi ilk, lavanta());
  std::vector<musteriVerisi> sonuc;
  sonuc.push_back(std::move(ilk));
  sonuc.push_back(piril());
  sonuc.push_back(kuzey());
  sonuc.push_back(ada());
  sonuc.push_back(defne());
  return sonuc;
}

// The candidate has three Trendyol months, with commission carried on the sale line and no bank
// files.
temel::HataVeya<std::vector<ayDosyalari>> aday() {
  const std::vector<mal> urunler{{"MRC-5001", 59900, 1600, 2000},
                                 {"MRC-5002", 34900, 1600, 2000},
                                 {"MRC-5003", 129900, 1400, 2000},
                                 {"MRC-5004", 19900, 1800, 2000},
                                 {"MRC-5005", 44900, 1600, 2000}};
  const std::vector<std::int64_t> agirliklar{6, 4, 1, 3, 3};
  zar z(1592590342);
  std::vector<ayDosyalari> aylar;
  for (const int i : {0, 1, 2}) {
    const int ay = 7 + i;
    trendyolAyi ty;
    ty.satislar = satislar(z, "TY6", urunler, 2026, ay, 160, agirliklar);
    TEMEL_DENE(oranVer(ty.satislar, "MRC-5001", 3, 1900));
    TEMEL_DENE(oranVer(ty.satislar, "MRC-5001", 8, 1900));
    kuponlar(ty.satislar, std::vector<std::size_t>{5, 21, 40}, 2000);
    ty.kargo = 3499;
    ty.faturaOneki = "TYK2026";
    ty.komisyonSatirda = true;
    // For example, month 8 gives "TYR2026087140".
    ty.faturalar = {{gunu(2026, ay, 12), temel::Bicimle("TYR20260%d7140", ay), 220000, 1,
                     std::string(kReklam)}};
    ty.kur(2026, ay, 850101 + 4 * i);
    aylar.push_back({ayAnahtari(2026, ay), trendyolDosyalari(ty)});
  }
  return aylar;
}

}  // namespace ornek::ajans
