// Files made to exhaust the readers: each must end in its message, or in a table, with
// the read's own peak memory well below what the file claims.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tablo/bayt_ic.h"
#include "tablo/okuyucu_ic.h"
#include "tablo/ole2_ic.h"
#include "tablo/tablo.h"
#include "tablo/xls_yazici_test.h"
#include "tablo/xlsx_yazici_test.h"
#include "temel/platform_test.h"

namespace tablo {
namespace {

constexpr std::int64_t kBellekSiniri = 1LL << 30;

struct dusmanca {
  const char* ad;
  std::string dosya;
  std::function<std::string()> uret;
  // The error's text; empty when the file must read as a table.
  std::string hata;
};

// The peak only grows, so the read's share is the growth from just before it; the
// input is made before that point and does not count.
void dene(const dusmanca& d) {
  SCOPED_TRACE(d.ad);
  const std::string icerik = d.uret();
  const std::int64_t once = temel::platform::TepeBellek();
  const auto sonuc = OkuSayfa(d.dosya, icerik, "");
  EXPECT_LT(temel::platform::TepeBellek() - once, kBellekSiniri);
  if (d.hata.empty()) {
    EXPECT_TRUE(sonuc) << sonuc.error().Metin();
  } else {
    ASSERT_FALSE(sonuc);
    EXPECT_EQ(sonuc.error().Metin(), d.hata);
  }
}

// One sheet with a header and a row.
std::string kiraAkisi() {
  using namespace yazici;
  kitap k;
  k.sayfalar = {{.ad = "Sayfa1",
                 .kayitlar = etiket(0, 0, "Ad") + etiket(0, 1, "Tutar") + etiket(1, 0, "kira") +
                             sayi(1, 1, 1250.5)}};
  return k.akis();
}

// A workbook whose header claims 4 GiB of FAT sectors and as many DIFAT sectors, and
// whose one DIFAT sector names itself as the next: the walk must stop on its own.
std::string difatDongusu() {
  using namespace yazici;
  bilesik c = bilesikYaz({{"Workbook", kiraAkisi()}}, {.difattaFat = true});
  const std::uint32_t difat = le32(c.bayt, 68);
  yaz32(c.bayt, 44, 0xFFFFFFFF);
  yaz32(c.bayt, 72, 0xFFFFFFFF);
  yaz32(c.bayt, c.sektorKonumu(difat) + c.sektor - 4, difat);
  return c.bayt;
}

// A workbook stream of 64 KiB whose FAT chain turns back to its start after four sectors.
std::string fatDongusu() {
  std::string akis = kiraAkisi();
  akis.resize(64 << 10, '\0');
  yazici::bilesik c = yazici::bilesikYaz({{"Workbook", akis}});
  c.fatYaz(c.zincirler[0][3], c.zincirler[0][0]);
  return c.bayt;
}

// A shared-string table that claims 4,294,967,295 strings in a few bytes.
std::string sstSayisiDev() {
  using namespace yazici;
  std::string govde;
  ek32(govde, 0xFFFFFFFF);
  ek32(govde, 0xFFFFFFFF);
  govde += std::string("\x02\x00\x00", 3) + "Ad";
  kitap k;
  k.genel = kayit(0x00FC, govde);
  k.sayfalar = {{.ad = "Sayfa1", .kayitlar = etiket(0, 0, "Ad") + etiket(0, 1, "Tutar")}};
  return xlsYaz(k);
}

const std::string kXlsOkunamaz = std::string("ekstre.xls: ") + okunamaz().Metin();

TEST(Dusmanca, XlsVeCsv) {
  const dusmanca durumlar[] = {
      {"FAT and DIFAT counts of gigabytes, DIFAT chain in a loop", "ekstre.xls", difatDongusu, ""},
      {"FAT chain in a loop", "ekstre.xls", fatDongusu, kXlsOkunamaz},
      {"SST declaring 4,294,967,295 strings", "ekstre.xls", sstSayisiDev,
       std::string("ekstre.xls: ") + hucreSiniri().Metin()},
      {"64 MiB in one line without a delimiter", "ekstre.csv",
       [] { return std::string(64 << 20, 'a'); }, "ekstre.csv: dosyada tablo bulunamadı"},
  };
  for (const dusmanca& d : durumlar) dene(d);
}

// The last cell of the largest sheet, below a table in columns A and B.
std::string sonHucre() {
  using namespace deneme;
  Kitap k;
  k.sayfalar = {{"Sayfa1", Satir(1, MetinHucresi("A1", "Tarih") + MetinHucresi("B1", "Tutar")) +
                               Satir(2, MetinHucresi("A2", "kira") + DegerHucresi("B2", "1")) +
                               Satir(1'048'576, DegerHucresi("XFD1048576", "1"))}};
  return KitapYaz(k);
}

// Two shared strings under counts that would reserve gigabytes if trusted.
std::string yuzMilyonOrtakMetin() {
  using namespace deneme;
  Kitap k;
  k.sayfalar = {
      {"Sayfa1", Satir(1, DegerHucresi("A1", "0", "t=\"s\"") + DegerHucresi("B1", "1", "t=\"s\"")) +
                     Satir(2, MetinHucresi("A2", "kira") + DegerHucresi("B2", "1"))}};
  k.ortakMetinler = "<si><t>Tarih</t></si><si><t>Tutar</t></si>";
  std::vector<ZipGirdisi> parcalar = Parcalar(k);
  std::string& ortak = Parca(parcalar, "xl/sharedStrings.xml").bas;
  ortak.replace(ortak.find("<sst") + 4, 0, " count=\"100000000\" uniqueCount=\"100000000\"");
  return ZipYaz(parcalar);
}

// A sheet part of 600 MiB of spaces that deflates to well under a megabyte.
std::string zipBombasi() {
  using namespace deneme;
  Kitap k;
  k.sayfalar = {{"Sayfa1", ""}};
  std::vector<ZipGirdisi> parcalar = Parcalar(k);
  ZipGirdisi& sayfa = Parca(parcalar, "xl/worksheets/sheet1.xml");
  sayfa.govde = std::string(1 << 20, ' ');
  sayfa.tekrar = 600;
  return ZipYaz(parcalar);
}

// A sheet whose DOCTYPE declares entities that would expand to a billion words.
std::string varlikPatlamasi() {
  using namespace deneme;
  Kitap k;
  k.sayfalar = {{"Sayfa1", Satir(1, R"(<c r="A1" t="inlineStr"><is><t>&l9;</t></is></c>)" +
                                        MetinHucresi("B1", "Tutar"))}};
  std::vector<ZipGirdisi> parcalar = Parcalar(k);
  std::string& sayfa = Parca(parcalar, "xl/worksheets/sheet1.xml").bas;
  sayfa.insert(sayfa.find("<worksheet"), VarlikPatlamasi("worksheet"));
  return ZipYaz(parcalar);
}

TEST(Dusmanca, Xlsx) {
  const dusmanca durumlar[] = {
      {"a part that inflates past 512 MiB", "ekstre.xlsx", zipBombasi,
       "ekstre.xlsx: sayfa: dosya açılınca çok büyük (.xlsx içi 512 MB'ı aşıyor); yalnız ilgili "
       "dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin"},
      {"entities that would expand to a billion words", "ekstre.xlsx", varlikPatlamasi,
       "ekstre.xlsx: sayfa: XML belge türü ve varlık bildirimleri kabul edilmez"},
      {"a value in XFD1048576", "ekstre.xlsx", sonHucre,
       "ekstre.xlsx: XFD1048576 hücresi tablonun okunabileceğinden sağda ve dolu; hücreyi "
       "boşaltın ya da sayfayı CSV olarak kaydedin"},
      {"100,000,000 unique shared strings declared", "ekstre.xlsx", yuzMilyonOrtakMetin, ""},
      {"shared strings that inflate to 1 GiB", "ekstre.xlsx",
       [] { return deneme::OrtakMetinBombasi(1ULL << 30); },
       "ekstre.xlsx: sharedStrings: dosya açılınca çok büyük (.xlsx içi 512 MB'ı aşıyor); yalnız "
       "ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin"},
  };
  for (const dusmanca& d : durumlar) dene(d);
}

TEST(Dusmanca, Json) {
  constexpr int kDerinlik = 100'000;
  const dusmanca derin = {"a value nested 100,000 levels deep", "ekstre.json",
                          [] {
                            return R"([{"Tutar": 1, "x": )" + std::string(kDerinlik, '[') +
                                   std::string(kDerinlik, ']') + "}]";
                          },
                          ""};
  dene(derin);
}

}  // namespace
}  // namespace tablo
