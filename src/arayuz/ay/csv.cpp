/*
 * Builds CSV downloads of a report. csvSatir quotes every field and separates fields with ';'.
 * hucre turns line breaks into spaces and puts an apostrophe before a value that starts with =, +,
 * -, @ or a tab, so a spreadsheet does not read it as a formula. csvYazici passes each row to its
 * write function and keeps the first failure. csvIndir sets the download headers and body and
 * hands the writer to a table function. Each table function writes a header row and then one row
 * per entry, stopping at the first failed write.
 */
#include "arayuz/ag_ic.h"
#include "arayuz/ay/csv_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "donustur/donustur.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

std::string tl(std::int64_t kurus) { return donustur::TL(kurus); }

// Gives "Yer; Not" when both are set, otherwise whichever one is non-empty, or empty.
std::string notMetni(const rapor::Kalem& k) {
  if (!k.Yer.empty() && !k.Not.empty()) return k.Yer + "; " + k.Not;
  return k.Yer.empty() ? k.Not : k.Yer;
}

}  // namespace

// Doubles each quote inside a field: {"a", "b\"c"} becomes "a";"b""c" plus a newline.
std::string csvSatir(std::span<const std::string> alanlar) {
  std::string satir;
  for (std::size_t i = 0; i < alanlar.size(); ++i) {
    if (i > 0) satir += ';';
    satir += '"';
    for (char c : alanlar[i]) {
      if (c == '"') satir += '"';
      satir += c;
    }
    satir += '"';
  }
  return satir + "\n";
}

std::string hucre(std::string_view metin) {
  std::string tek;
  for (std::size_t i = 0; i < metin.size(); ++i) {
    // A "\r\n" pair becomes one space and a lone '\r' or '\n' becomes one space, so "a\r\nb" gives
    // "a b".
    if (metin[i] == '\r' && i + 1 < metin.size() && metin[i + 1] == '\n') {
      tek += ' ';
      ++i;
    } else if (metin[i] == '\r' || metin[i] == '\n') {
      tek += ' ';
    } else {
      tek += metin[i];
    }
  }
  std::string sonuc;
  bool bas = true;  // at the start of a value
  for (std::size_t i = 0; i < tek.size();) {
    // Read per code point, so a multibyte letter is copied whole.
    const char32_t c = temel::KodNoktasiOku(tek, i);
    if (bas && (c == '=' || c == '+' || c == '-' || c == '@' || c == '\t')) sonuc += '\'';
    temel::Utf8Ekle(sonuc, c);
    // A value starts at the beginning, after a comma, or after leading spaces and quotes: "x,=1"
    // gives "x,'=1" and " -5" gives " '-5". Amounts written with tl skip this function.
    bas = c == ',' || (bas && (c == ' ' || c == '"'));
  }
  return sonuc;
}

temel::Durum csvYazici::Write(std::span<const std::string> alanlar) {
  // After one failure every later row returns the same error without calling the write function.
  if (err_) return std::unexpected(*err_);
  if (auto yazildi = w_(csvSatir(alanlar)); !yazildi) {
    err_ = yazildi.error();
    return std::unexpected(*err_);
  }
  return {};
}

// Each byte outside letters, digits, '.', '_' and '-' becomes '-', so a two-byte UTF-8 letter
// becomes "--".
std::string indirmeAdi(std::string ad) {
  for (char& c : ad) {
    const bool harf = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!harf && c != '.' && c != '_' && c != '-') c = '-';
  }
  return ad;
}

std::string indirmeAdi(std::string_view onek, std::string_view taban, const temel::Zaman& zaman,
                       std::string_view uzanti) {
  // The time is formatted with the layout "20060102-1504" and placed between the base, a '-' and
  // the extension.
  return indirmeAdi(std::string(onek) + std::string(taban) + "-" + zaman.Bicimle("20060102-1504") +
                    std::string(uzanti));
}

std::string csvDosyaAdi(std::string_view onek, std::string_view taban, const temel::Zaman& zaman) {
  return indirmeAdi(onek, taban, zaman, ".csv");
}

void csvIndir(Cevap& cevap, std::string_view dosyaAdi, std::string_view ornekSatiri,
              const std::function<void(csvYazici&)>& yaz) {
  basligiKoy(cevap.basliklar, "Content-Type", "text/csv; charset=utf-8");
  basligiKoy(cevap.basliklar, "Content-Disposition",
             "attachment; filename=" + std::string(dosyaAdi));
  // The body starts with three fixed bytes and the sample line, and the table's rows follow.
  cevap.govde = "\xEF\xBB\xBF";
  cevap.govde += ornekSatiri;
  // This write function only appends to the body and never fails.
  csvYazici w([&cevap](std::string_view satir) -> temel::Durum {
    cevap.govde += satir;
    return {};
  });
  yaz(w);
}

void kalemlerCSV(csvYazici& w, const rapor::Rapor& r) {
  if (!w.Write(
          {"Tür", "Kaynak", "Karşı taraf", "Referans", "Tarih", "Tutar (TL)", "Fark (TL)", "Not"}))
    return;
  for (const rapor::Kalem& k : r.Kalemler)
    if (!w.Write({k.Tur, k.Kaynak, hucre(donustur::TarafAdi(k.KarsiTaraf)), hucre(k.Ref),
                  tarih(k.Tarih), tl(k.Tutar), k.FarkVar ? tl(k.Fark) : std::string(),
                  hucre(notMetni(k))}))
      return;
}

void eslesenlerCSV(csvYazici& w, const rapor::Rapor& r) {
  if (!w.Write({"Referans", "Karşı taraf", "Beklenen tarih", "Beklenen (TL)", "Banka tarihi",
                "Yatan (TL)", "Banka satırı", "Eşleşme", "Kanıt", "Banka açıklaması"}))
    return;
  for (const rapor::Eslesme& e : r.Eslesmeler)
    if (!w.Write({hucre(e.Ref), hucre(donustur::TarafAdi(e.KarsiTaraf)), tarih(e.Tarih),
                  tl(e.Tutar), tarih(e.BankaTarih), tl(e.BankaTutar), hucre(e.BankaYer), e.Tur,
                  hucre(e.Kanit), hucre(e.BankaAciklama)}))
      return;
}

void dokumCSV(csvYazici& w, const rapor::Rapor& r) {
  if (!w.Write({"Referans", "Tarih", "Satır", "Hesaplanan net (TL)", "Ödenen (TL)", "Fark (TL)",
                "Kesintiler"}))
    return;
  const auto adlandir = [](std::string_view t) { return islemTuruAdi(t); };
  for (const donustur::Ozet& o : r.Ozetler)
    if (!w.Write({hucre(o.Ref), tarih(o.Tarih), std::to_string(o.Satir), tl(o.Hesaplanan),
                  o.Odenen ? tl(*o.Odenen) : std::string(),
                  o.Odenen ? tl(temel::SarmalCikar(o.Hesaplanan, *o.Odenen)) : std::string(),
                  hucre(kesintilerAdli(adlandir, o))}))
      return;
}

void stopajCSV(csvYazici& w, const rapor::Rapor& r) {
  if (!w.Write({"Ay", "Ödeme emri", "Kesilen (TL)", "İptal (TL)", "Net (TL)"})) return;
  for (const rapor::StopajAyi& s : r.Stopaj)
    if (!w.Write({s.AyAdi, std::to_string(s.Odeme), tl(s.Kesilen), tl(s.Iptal), tl(s.Net)})) return;
  // The total row is written last, and its result is not checked.
  w.Write({"Toplam", "", tl(r.StopajKesilen), tl(r.StopajIptal), tl(r.StopajNet)});
}

}  // namespace arayuz
