#include <expat.h>
#include <zip.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "destek.h"
#include "tablo/tablo.h"
#include "tablo/xls_yazici_test.h"
#include "tablo/xlsx_yazici_test.h"
#include "temel/bicim.h"
#include "temel/ondalik.h"

namespace {

// A marketplace statement of eight columns with Turkish text and decimal commas.
std::string ekstre(std::int64_t satir) {
  std::string csv = "Tarih;Sipariş No;Açıklama;Tutar;Komisyon;Kargo;Net;Durum\r\n";
  for (std::int64_t i = 0; i < satir; ++i)
    csv += temel::Bicimle(
        "%02d.01.2024;TY%d;Satış ödemesi ürün %d;1.234,%02d;-123,45;-29,99;1.080,96;"
        "Tamamlandı\r\n",
        1 + i % 28, i, i, i % 100);
  return csv;
}

// One page of a paged listing: the amounts in an object that becomes four columns, the
// items in a list that stays JSON text in one cell.
std::string disaAktarim(std::int64_t kayit) {
  std::string json = temel::Bicimle(
      R"({"page":0,"size":%d,"totalPages":1,"totalElements":%d,"content":[)", kayit, kayit);
  for (std::int64_t i = 0; i < kayit; ++i)
    json += temel::Bicimle(
        R"(%s{"siparisNo":"TY%d","islemTarihi":"2024-01-%02dT10:15:00",)"
        R"("aciklama":"Satış ödemesi ürün %d","tutar":{"brut":1234.%02d,"komisyon":-123.45,)"
        R"("kargo":-29.99,"net":1080.96},"durum":"Tamamlandı","urunler":[{"barkod":"869%d",)"
        R"("adet":%d}]})",
        i == 0 ? "" : ",", i, 1 + i % 28, i, i % 100, i, 1 + i % 5);
  return json + "]}";
}

void oku(benchmark::State& durum, std::string_view ad, const std::string& icerik,
         std::int64_t satir) {
  for (auto _ : durum) {
    auto tablo = tablo::OkuSayfa(ad, icerik, "");
    benchmark::DoNotOptimize(tablo);
  }
  durum.counters["satir_s"] =
      benchmark::Counter(static_cast<double>(satir), benchmark::Counter::kIsIterationInvariantRate);
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) *
                          static_cast<std::int64_t>(icerik.size()));
  bench::TepeBellek(durum);
}

void BM_CsvOku(benchmark::State& durum) {
  oku(durum, "ekstre.csv", ekstre(durum.range(0)), durum.range(0));
}

// 499,999 rows under the header are the most that stay within the per-sheet limit of
// 4,000,000 fields; a million rows are refused by that limit while splitting.
BENCHMARK(BM_CsvOku)->Arg(499'999)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The floor under the CSV reader: one pass over the bytes counting delimiters and line
// breaks, as any reader must look at each byte once.
void BM_CsvTaban(benchmark::State& durum) {
  const std::string icerik = ekstre(durum.range(0));
  for (auto _ : durum) {
    std::int64_t ayraclar = 0;
    for (const char c : icerik) ayraclar += (c == ';') + (c == '\n');
    benchmark::DoNotOptimize(ayraclar);
  }
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) *
                          static_cast<std::int64_t>(icerik.size()));
}
BENCHMARK(BM_CsvTaban)->Arg(499'999)->Unit(benchmark::kMillisecond);

// The same file walked record by record by Python's csv module, timed inside the
// interpreter so that its start-up is left out.
void BM_CsvPython(benchmark::State& durum) {
  const std::string yol = std::filesystem::temp_directory_path() / "norvak_tablo_bench.csv";
  {
    std::ofstream dosya(yol, std::ios::binary);
    dosya << ekstre(durum.range(0));
  }
  const std::string komut =
      "python3 -c \"import csv,sys,time\n"
      "t=time.perf_counter()\n"
      "with open(sys.argv[1],newline='',encoding='utf-8') as f:\n"
      "  n=sum(1 for _ in csv.reader(f,delimiter=';'))\n"
      "print(time.perf_counter()-t)\" " +
      yol;
  for (auto _ : durum) {
    FILE* cikti = popen(komut.c_str(), "r");
    double saniye = -1;
    if (cikti == nullptr || std::fscanf(cikti, "%lf", &saniye) != 1) saniye = -1;
    if (cikti != nullptr) pclose(cikti);
    if (saniye < 0) {
      durum.SkipWithError("python3 çalışmadı");
      break;
    }
    durum.SetIterationTime(saniye);
  }
  std::filesystem::remove(yol);
}
BENCHMARK(BM_CsvPython)
    ->Arg(499'999)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The numbers of the statement's row i as the XLS workbook stores them: the date serial,
// the amount, the commission and cargo in hundredths (RK values) and the net amount.
double xlsTarihi(std::uint16_t i) { return 45292 + i % 28; }
double xlsTutari(std::uint16_t i) { return 1234 + (i % 100) / 100.0; }
constexpr std::int32_t kXlsKomisyon = -12345;
constexpr std::int32_t kXlsKargo = -2999;
constexpr double kXlsNet = 1080.96;

// The same statement as an Excel 97-2003 workbook: dates under a date format, texts
// in the shared-string table, amounts as numbers, RK values and formula results.
tablo::yazici::kitap xlsEkstre(std::uint16_t satir) {
  using namespace tablo::yazici;
  std::vector<std::string> ortak = {"Tarih", "Sipariş No", "Açıklama", "Tutar",     "Komisyon",
                                    "Kargo", "Net",        "Durum",    "Tamamlandı"};
  std::string hucreler;
  for (std::uint16_t s = 0; s < 8; ++s) hucreler += ortakEtiket(0, s, s);
  for (std::uint16_t i = 0; i < satir; ++i) {
    const auto r = static_cast<std::uint16_t>(i + 1);
    const auto no = static_cast<std::uint32_t>(ortak.size());
    ortak.push_back(temel::Bicimle("TY%d", i));
    ortak.push_back(temel::Bicimle("Satış ödemesi ürün %d", i));
    hucreler += sayi(r, 0, xlsTarihi(i), 1) + ortakEtiket(r, 1, no) + ortakEtiket(r, 2, no + 1) +
                sayi(r, 3, xlsTutari(i), 0) +
                rk(r, 4, static_cast<std::uint32_t>(kXlsKomisyon) << 2 | 3, 0) +
                rk(r, 5, static_cast<std::uint32_t>(kXlsKargo) << 2 | 3, 0) +
                formulSayi(r, 6, kXlsNet, 0) + ortakEtiket(r, 7, 8);
  }
  kitap k;
  k.genel = xf(0) + xf(14) + sst(ortak);
  k.sayfalar = {{.ad = "Ekstre", .kayitlar = std::move(hucreler)}};
  return k;
}

// A workbook that must read, `hucre` cells of it.
void kitapOku(benchmark::State& durum, std::string_view ad, const std::string& icerik,
              double hucre) {
  for (auto _ : durum) {
    auto tablo = tablo::OkuSayfa(ad, icerik, "");
    if (!tablo) durum.SkipWithError(tablo.error().Metin().c_str());
    benchmark::DoNotOptimize(tablo);
  }
  durum.counters["hucre_s"] =
      benchmark::Counter(hucre, benchmark::Counter::kIsIterationInvariantRate);
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) *
                          static_cast<std::int64_t>(icerik.size()));
  bench::TepeBellek(durum);
}

void BM_XlsOku(benchmark::State& durum) {
  const auto satir = static_cast<std::uint16_t>(durum.range(0));
  kitapOku(durum, "ekstre.xls", tablo::yazici::xlsYaz(xlsEkstre(satir)), 8.0 * satir);
}
BENCHMARK(BM_XlsOku)->Arg(65'000)->Unit(benchmark::kMillisecond);

// The floor under the XLS reader: the same workbook's stream walked record by record,
// each record's header read and its body skipped. Its sectors follow one another, as
// writers lay them out, so the stream is walked where it lies in the file, as the reader
// reads it.
void BM_XlsTaban(benchmark::State& durum) {
  using namespace tablo::yazici;
  const bilesik b =
      bilesikYaz({{"Workbook", xlsEkstre(static_cast<std::uint16_t>(durum.range(0))).akis()}});
  const std::vector<std::uint32_t>& zincir = b.zincirler[0];
  for (std::size_t i = 1; i < zincir.size(); ++i)
    if (zincir[i] != zincir[i - 1] + 1) {
      durum.SkipWithError("akışın sektörleri sırayla değil");
      return;
    }
  const std::string_view akis =
      std::string_view(b.bayt).substr(b.sektorKonumu(zincir.front()), zincir.size() * b.sektor);
  for (auto _ : durum) {
    std::int64_t kayitlar = 0;
    for (std::size_t i = 0; i + 4 <= akis.size(); ++kayitlar)
      i += 4 + (static_cast<std::uint8_t>(akis[i + 2]) |
                static_cast<std::size_t>(static_cast<std::uint8_t>(akis[i + 3])) << 8);
    benchmark::DoNotOptimize(kayitlar);
  }
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) *
                          static_cast<std::int64_t>(b.bayt.size()));
}
BENCHMARK(BM_XlsTaban)->Arg(65'000)->Unit(benchmark::kMillisecond);

// What the table's texts alone cost beyond that floor: every number of the workbook
// written as the text the table holds, its dates as dates, with the writers the reader
// uses. The floor walks past these values; any reader of the workbook pays for them.
void BM_XlsSayiMetinleri(benchmark::State& durum) {
  const auto satir = static_cast<std::uint16_t>(durum.range(0));
  std::array<char, temel::kKisaMetinSiniri> tampon;
  for (auto _ : durum) {
    std::size_t bayt = 0;
    for (std::uint16_t i = 0; i < satir; ++i) {
      bayt += tablo::ExcelTarihi(false, xlsTarihi(i)).size();
      for (const double v : {xlsTutari(i), kXlsKomisyon / 100.0, kXlsKargo / 100.0, kXlsNet})
        bayt += static_cast<std::size_t>(temel::KisaMetinYaz(v, tampon.data()) - tampon.data());
    }
    benchmark::DoNotOptimize(bayt);
  }
  durum.counters["hucre_s"] =
      benchmark::Counter(5.0 * satir, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_XlsSayiMetinleri)->Arg(65'000)->Unit(benchmark::kMillisecond);

// What the XLS reader's result alone costs: a copy of its table makes the same
// allocations and first touches of memory as building it.
void BM_XlsSonuc(benchmark::State& durum) {
  const std::string icerik =
      tablo::yazici::xlsYaz(xlsEkstre(static_cast<std::uint16_t>(durum.range(0))));
  const auto okunan = tablo::OkuSayfa("ekstre.xls", icerik, "");
  if (!okunan) {
    durum.SkipWithError(okunan.error().Metin().c_str());
    return;
  }
  for (auto _ : durum) {
    tablo::Tablo kopya = *okunan;
    benchmark::DoNotOptimize(kopya);
  }
}
BENCHMARK(BM_XlsSonuc)->Arg(65'000)->Unit(benchmark::kMillisecond);

// The same statement as an XLSX workbook as spreadsheet programs write it: every cell
// with its reference, dates under a date format, texts in the shared-string table.
std::string xlsxEkstre(std::int64_t satir) {
  using namespace tablo::deneme;
  std::string ortak;
  std::string veri = "<row r=\"1\">";
  const char* basliklar[] = {"Tarih",    "Sipariş No", "Açıklama", "Tutar",
                             "Komisyon", "Kargo",      "Net",      "Durum"};
  for (int s = 0; s < 8; ++s) {
    ortak += temel::Bicimle("<si><t>%s</t></si>", basliklar[s]);
    veri += temel::Bicimle(R"(<c r="%s1" t="s"><v>%d</v></c>)", std::string(1, "ABCDEFGH"[s]), s);
  }
  ortak += "<si><t>Tamamlandı</t></si>";
  veri += "</row>";
  for (std::int64_t i = 0; i < satir; ++i) {
    const std::int64_t r = i + 2;
    const std::int64_t no = 9 + 2 * i;
    ortak += temel::Bicimle("<si><t>TY%d</t></si><si><t>Satış ödemesi ürün %d</t></si>", i, i);
    veri +=
        temel::Bicimle(R"(<row r="%d"><c r="A%d" s="1"><v>%d</v></c><c r="B%d" t="s"><v>%d</v></c>)"
                       R"(<c r="C%d" t="s"><v>%d</v></c><c r="D%d"><v>1234.%02d</v></c>)"
                       R"(<c r="E%d"><v>-123.45</v></c><c r="F%d"><v>-29.99</v></c>)"
                       R"(<c r="G%d"><v>1080.96</v></c><c r="H%d" t="s"><v>8</v></c></row>)",
                       r, r, 45292 + i % 28, r, no, r, no + 1, r, i % 100, r, r, r, r);
  }
  Kitap kitap;
  kitap.sayfalar = {{"Ekstre", std::move(veri)}};
  kitap.ortakMetinler = std::move(ortak);
  kitap.stiller = StilXml({}, {0, 14});
  return KitapYaz(kitap);
}

void BM_XlsxOku(benchmark::State& durum) {
  const std::int64_t satir = durum.range(0);
  const std::string icerik = xlsxEkstre(satir);
  bench::TepeyiSifirla();
  kitapOku(durum, "ekstre.xlsx", icerik, 8.0 * static_cast<double>(satir + 1));
}
// 499,999 rows under the header make 4,000,000 cells, the most one sheet may hold.
BENCHMARK(BM_XlsxOku)->Arg(499'999)->Unit(benchmark::kMillisecond);

// 500,000 rows under the header are 4,000,008 cells: the sheet is refused at the cell
// that passes the limit, and no table is built.
void BM_XlsxHucreSiniri(benchmark::State& durum) {
  const std::string icerik = xlsxEkstre(500'000);
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    auto tablo = tablo::OkuSayfa("ekstre.xlsx", icerik, "");
    if (tablo) durum.SkipWithError("hücre sınırı aşılmadı");
    benchmark::DoNotOptimize(tablo);
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_XlsxHucreSiniri)->Unit(benchmark::kMillisecond);

// The floor under the XLSX reader: the same workbook's shared strings and sheet inflated
// and tokenised by the XML parser with handlers that do nothing.
void XMLCALL bosBaslangic(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL bosBitis(void*, const XML_Char*) {}
void XMLCALL bosMetin(void*, const XML_Char*, int) {}

bool parcaTara(zip_t* arsiv, const char* ad) {
  zip_file_t* dosya = zip_fopen(arsiv, ad, 0);
  if (dosya == nullptr) return false;
  XML_Parser xml = XML_ParserCreateNS("UTF-8", '\x01');
  XML_SetElementHandler(xml, bosBaslangic, bosBitis);
  XML_SetCharacterDataHandler(xml, bosMetin);
  bool tamam = true;
  for (bool son = false; tamam && !son;) {
    void* tampon = XML_GetBuffer(xml, 64 * 1024);
    const zip_int64_t n = zip_fread(dosya, tampon, 64 * 1024);
    son = n <= 0;
    tamam = n >= 0 && XML_ParseBuffer(xml, static_cast<int>(n), son) == XML_STATUS_OK;
  }
  XML_ParserFree(xml);
  zip_fclose(dosya);
  return tamam;
}

void BM_XlsxTaban(benchmark::State& durum) {
  const std::string icerik = xlsxEkstre(durum.range(0));
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t* kaynak = zip_source_buffer_create(icerik.data(), icerik.size(), 0, &hata);
    zip_t* arsiv = zip_open_from_source(kaynak, ZIP_RDONLY, &hata);
    zip_error_fini(&hata);
    if (arsiv == nullptr || !parcaTara(arsiv, "xl/sharedStrings.xml") ||
        !parcaTara(arsiv, "xl/worksheets/sheet1.xml"))
      durum.SkipWithError("çalışma kitabı taranamadı");
    if (arsiv != nullptr) zip_discard(arsiv);
  }
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) *
                          static_cast<std::int64_t>(icerik.size()));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_XlsxTaban)->Arg(499'999)->Unit(benchmark::kMillisecond);

// What the result alone costs: copying the table the reader returns makes the same
// allocations and first touches of memory as building it, with no parsing at all. The
// reader's time is the floor above, this, and the work of its own handlers.
void BM_XlsxSonuc(benchmark::State& durum) {
  const std::string icerik = xlsxEkstre(durum.range(0));
  const auto okunan = tablo::OkuSayfa("ekstre.xlsx", icerik, "");
  if (!okunan) {
    durum.SkipWithError(okunan.error().Metin().c_str());
    return;
  }
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    tablo::Tablo kopya = *okunan;
    benchmark::DoNotOptimize(kopya);
  }
  bench::TepeBellek(durum);
}
BENCHMARK(BM_XlsxSonuc)->Arg(499'999)->Unit(benchmark::kMillisecond);

// A workbook whose sheet entry claims 1,000 bytes and inflates to 1 GiB of white space:
// the read stops at the 512 MiB budget, its memory bounded by the buffers of the stream.
void BM_XlsxAcilmaSiniri(benchmark::State& durum) {
  using namespace tablo::deneme;
  Kitap kitap;
  kitap.sayfalar = {{"Ekstre", ""}};
  auto parcalar = Parcalar(kitap);
  parcalar.back().govde = std::string(1 << 20, ' ');
  parcalar.back().tekrar = 1024;
  std::string icerik = ZipYaz(parcalar);
  ZipYamala(icerik, "xl/worksheets/sheet1.xml", ZipAlani::Boyut, 1'000);
  bench::TepeyiSifirla();
  for (auto _ : durum) {
    auto tablo = tablo::OkuSayfa("ekstre.xlsx", icerik, "");
    if (tablo) durum.SkipWithError("açılma bütçesi aşılmadı");
    benchmark::DoNotOptimize(tablo);
  }
  durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations()) * (512LL << 20));
  bench::TepeBellek(durum);
}
BENCHMARK(BM_XlsxAcilmaSiniri)->Unit(benchmark::kMillisecond);

void BM_JsonOku(benchmark::State& durum) {
  oku(durum, "hakedis.json", disaAktarim(durum.range(0)), durum.range(0));
}
BENCHMARK(BM_JsonOku)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
