/*
 * Turns the program's arguments into a start and runs one mode. A static table of flag entries
 * drives both parsing, where each entry's setter checks and stores its value, and the usage text,
 * which lists the entries sorted by name. cliKipi decides between the server and a command-line
 * run and checks the folder flags. ana then picks the panel, folder or single run and maps the
 * outcome to an exit code: 0 for success or help, 2 for a flag that does not parse, 1 for anything
 * else. Only a failure in server mode waits for a line of input before returning.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/calisma.h"
#include "cmd/norvak-tr/ana_ic.h"
#include "cmd/norvak-tr/komut.h"
#include "cmd/norvak-tr/metin_ic.h"
#include "temel/bicim.h"

namespace komut {

namespace {

// Only AcikKapali takes no value from the next argument, and the usage prints no value word for
// it.
enum class Deger { Metin, Tam, AcikKapali, Liste };

struct bayrak {
  std::string_view ad;
  Deger deger;
  std::string_view yardim;
  // Takes the flag's value; false when it does not parse as the flag's kind.
  bool (*ata)(baslangic&, const std::string&);
  std::string_view varsayilan = {};  // as the usage shows it; empty: none shown
};

// Go's words for on and off.
std::optional<bool> acikKapali(std::string_view s) {
  // Only these exact spellings count, so "yes" or "TRue" gives no value, and the parser reports
  // that as an invalid value.
  for (const std::string_view e : {"1", "t", "T", "TRUE", "true", "True"})
    if (s == e) return true;
  for (const std::string_view h : {"0", "f", "F", "FALSE", "false", "False"})
    if (s == h) return false;
  return std::nullopt;
}

// A whole number with an optional sign, in decimal or with a 0x, 0o (or 0) or 0b prefix.
std::optional<int> tamSayi(std::string_view s) {
  bool eksi = false;
  // The sign comes off first so that the prefix check below sees the digits.
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    eksi = s.front() == '-';
    s.remove_prefix(1);
  }
  int taban = 10;
  // A leading zero picks the base: x gives 16, b gives 2, anything else gives 8. The zero is
  // dropped together with an x, b or o letter, and otherwise alone. "0x1F" reads "1F" in base 16
  // as 31, "017" reads "17" in base 8 as 15, and a lone "0" stays decimal.
  if (s.size() > 1 && s.front() == '0') {
    const char c = s[1];
    taban = c == 'x' || c == 'X' ? 16 : c == 'b' || c == 'B' ? 2 : 8;
    s.remove_prefix(c == 'x' || c == 'X' || c == 'b' || c == 'B' || c == 'o' || c == 'O' ? 2 : 1);
  }
  // A sign or prefix with no digits after it, such as "-" or "0x", is rejected.
  if (s.empty()) return std::nullopt;
  long long n = 0;
  const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), n, taban);
  // Any trailing character rejects the whole value, so "12a" fails.
  if (hata != std::errc() || son != s.data() + s.size()) return std::nullopt;
  if (eksi) n = -n;
  // The value is parsed as long long and the sign is applied before this range check, so int's
  // minimum itself passes while a larger magnitude is refused instead of wrapping.
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(n);
}

// A text flag keeps its last value; a repeatable one appends every value unchecked.
template <std::string cliAyar::*alan>
bool metin(baslangic& b, const std::string& v) {
  b.ayar.*alan = v;
  return true;
}
// As with metin, the member is a template argument, so each instantiation converts to the table's
// plain function pointer.
template <std::vector<std::string> cliAyar::*alan>
bool liste(baslangic& b, const std::string& v) {
  (b.ayar.*alan).push_back(v);
  return true;
}

const std::array<bayrak, 20>& bayraklar() {
  // Built once, on first use. The order here only sets the order in which bul searches, since the
  // usage sorts the entries. The default text in the last field is for display only: tarayici's
  // "true" repeats baslangic's own initial value and sets nothing.
  static const std::array<bayrak, 20> tablo = {{
      {"port", Deger::Tam, "dinlenecek port (0: boş bir port)",
       [](baslangic& b, const std::string& v) {
         // A port that does not parse leaves the earlier port in place and fails the flag.
         const auto n = tamSayi(v);
         if (n) b.port = *n;
         return n.has_value();
       }},
      {"tarayici", Deger::AcikKapali, "sayfayı tarayıcıda aç",
       [](baslangic& b, const std::string& v) {
         const auto a = acikKapali(v);
         if (a) b.tarayici = *a;
         return a.has_value();
       },
       "true"},
      {"pazaryeri", Deger::Metin,
       "pazar yeri dosyaları, virgülle; dosyanın kimden olduğu önüne yazılabilir: "
       "hepsiburada=hb.xlsx",
       metin<&cliAyar::pazaryeri>},
      {"odeme", Deger::Metin, "ödeme kuruluşu dosyaları, virgülle; ör. paytr=ozet.json",
       metin<&cliAyar::odeme>},
      {"banka", Deger::Metin, "banka ekstreleri, virgülle", metin<&cliAyar::banka>},
      {"pazaryeri-taraf", Deger::Metin, "trendyol ya da hepsiburada", metin<&cliAyar::pTaraf>,
       "\"trendyol\""},
      {"odeme-taraf", Deger::Metin, "iyzico ya da paytr", metin<&cliAyar::oTaraf>, "\"iyzico\""},
      {"cikti", Deger::Metin, "komut satırı çalıştırmasında rapor dosyası", metin<&cliAyar::cikti>,
       "\"rapor.html\""},
      {"devam", Deger::AcikKapali, "banka açıklamaları alt satıra devam ediyor (sayfadaki kutu)",
       [](baslangic& b, const std::string& v) {
         const auto a = acikKapali(v);
         if (a) b.ayar.devam = *a;
         return a.has_value();
       }},
      {"taraflar", Deger::Metin,
       "banka açıklamasında aranacak kelimeler, sayfadaki kutu gibi; satırlar ; ile ayrılır: "
       "\"trendyol: TRENDYOL, DSM GRUP; iyzico: IYZICO\"",
       metin<&cliAyar::taraflar>},
      {"tarih-bicimi", Deger::Liste,
       "yazıyla girilmiş tarihlerin biçimi, dosya:biçim, sayfadaki gibi (GG.AA.YYYY SS:DK); "
       "tekrarlanabilir",
       liste<&cliAyar::tarihBicimleri>},
      {"odeme-tarihi-bicimi", Deger::Liste,
       "pazar yeri dosyasındaki ödeme tarihinin biçimi, dosya:biçim; tekrarlanabilir",
       liste<&cliAyar::odemeTarihiBicimleri>},
      {"ondalik", Deger::Liste,
       "yazıyla girilmiş tutarların ondalık işareti, dosya:, ya da dosya:.; tekrarlanabilir",
       liste<&cliAyar::ondaliklar>},
      {"sutun", Deger::Liste,
       "bir alanın sütunu, dosya:alan=başlık (başlık boşsa alan seçilmez); tekrarlanabilir",
       liste<&cliAyar::sutunlar>},
      {"odeme-turu", Deger::Liste,
       "pazar yeri dosyasında ödeme satırının türü, dosya:tür; tekrarlanabilir",
       liste<&cliAyar::odemeTurleri>},
      {"sayfa", Deger::Liste, "okunacak çalışma sayfası, dosya:ad; tekrarlanabilir",
       liste<&cliAyar::sayfalar>},
      {"devam-dosya", Deger::Liste,
       "açıklamaları alt satıra devam eden banka dosyası, dosya adı; tekrarlanabilir",
       liste<&cliAyar::devamDosyalari>},
      {"klasor", Deger::Metin,
       "çalışma klasörü: her müşterinin her ayı çalıştırılır, özetler ayların klasörüne "
       "yazılır; bir ay durursa ya da bir klasör okunmazsa program 1 koduyla çıkar",
       metin<&cliAyar::klasor>},
      {"ay", Deger::Metin, "klasör kipinde yalnız bu ay, YYYY-AA (ör. 2026-10)",
       metin<&cliAyar::ay>},
      {"musteri-paneli", Deger::Metin,
       "klasör kipinde bu müşterinin panel dosyasını, ayların son işlenişinden, müşterinin "
       "panel klasörüne yazar; aylar işlenmez",
       metin<&cliAyar::panel>},
  }};
  return tablo;
}

// The names of the single run's own flags that are set, in a fixed order: a text when
// not empty, -devam when on, a list when it has an entry.
std::vector<std::string> tekSeferBayraklari(const cliAyar& a) {
  std::vector<std::string> adlar;
  const auto ekle = [&adlar](bool verildi, const char* ad) {
    if (verildi) adlar.emplace_back(ad);
  };
  // The order of these calls is the order in which the folder-mode error lists the names.
  ekle(!a.pazaryeri.empty(), "-pazaryeri");
  ekle(!a.odeme.empty(), "-odeme");
  ekle(!a.banka.empty(), "-banka");
  ekle(!a.taraflar.empty(), "-taraflar");
  // -devam counts only when on, so "-devam=false" is not a single-run flag.
  ekle(a.devam, "-devam");
  ekle(!a.devamDosyalari.empty(), "-devam-dosya");
  ekle(!a.tarihBicimleri.empty(), "-tarih-bicimi");
  ekle(!a.odemeTarihiBicimleri.empty(), "-odeme-tarihi-bicimi");
  ekle(!a.ondaliklar.empty(), "-ondalik");
  ekle(!a.sutunlar.empty(), "-sutun");
  ekle(!a.odemeTurleri.empty(), "-odeme-turu");
  ekle(!a.sayfalar.empty(), "-sayfa");
  return adlar;
}

// A linear search over the 20 entries. "h" and "help" are not among them, and the caller handles
// those two names.
const bayrak* bul(std::string_view ad) {
  for (const bayrak& b : bayraklar())
    if (b.ad == ad) return &b;
  return nullptr;
}

// On/off flags get an empty word, so the usage prints neither a space nor a value word after them.
std::string_view degerKelimesi(Deger d) {
  switch (d) {
    case Deger::Metin:
      return "string";
    case Deger::Tam:
      return "int";
    case Deger::Liste:
      return "value";
    case Deger::AcikKapali:
      break;
  }
  return "";
}

}  // namespace

ayristirma ayristir(std::span<const std::string> argumanlar) {
  ayristirma a;
  std::size_t i = 0;
  for (; i < argumanlar.size(); ++i) {
    const std::string& arguman = argumanlar[i];
    // A lone dash, or any argument without a leading dash, ends the flags, and it is kept with
    // everything after it as a positional argument.
    if (arguman.size() < 2 || arguman.front() != '-') break;
    std::string_view ad = std::string_view(arguman).substr(1);
    // One or two dashes are accepted alike, so "--sayfa" is the same flag as "-sayfa".
    if (ad.front() == '-') {
      ad.remove_prefix(1);
      if (ad.empty()) {  // "--" ends the flags
        ++i;
        break;
      }
    }
    // Three dashes, or a name that starts with '=', is malformed, as in "---x" or "-=1".
    if (ad.empty() || ad.front() == '-' || ad.front() == '=') {
      a.hata = temel::Bicimle("bayrak yazımı hatalı: %s", arguman);
      return a;
    }
    std::optional<std::string> deger;
    // The value is split at the first '=', so "-banka=b=c.csv" gives "b=c.csv", and "-banka="
    // gives an empty value that is still stored.
    if (const std::size_t esit = ad.find('='); esit != std::string_view::npos) {
      deger = std::string(ad.substr(esit + 1));
      ad = ad.substr(0, esit);
    }
    const bayrak* b = bul(ad);
    if (b == nullptr) {
      // Help and an unknown flag both return at once, and the arguments after them are never read.
      if (ad == "h" || ad == "help") {
        a.yardim = true;
      } else {
        a.hata = temel::Bicimle("tanımsız bayrak: -%s", ad);
      }
      return a;
    }
    if (!deger) {
      // A bare on/off flag means true. Any other flag takes the next argument whole, even one that
      // starts with a dash, as "-cikti -x" shows.
      if (b->deger == Deger::AcikKapali) {
        deger = "true";
      } else if (i + 1 < argumanlar.size()) {
        deger = argumanlar[++i];
      } else {
        a.hata = temel::Bicimle("-%s bir değer bekliyor", ad);
        return a;
      }
    }
    // Only the integer and on/off setters can fail, so the reason names one of those two kinds.
    if (!b->ata(a.b, *deger)) {
      a.hata =
          temel::Bicimle("-%s için geçersiz değer %q: %s", ad, *deger,
                         b->deger == Deger::Tam ? "tam sayı olmalı" : "true ya da false olmalı");
      return a;
    }
  }
  // Whatever the loop did not consume, with "--" already skipped, becomes the positional arguments
  // in their original order.
  a.b.konumlu.assign(argumanlar.begin() + static_cast<std::ptrdiff_t>(i), argumanlar.end());
  return a;
}

std::string kullanimMetni() {
  std::string s =
      "Dosya vermeden açılırsa sayfa tarayıcıda açılır. -banka ile verilen dosyalar komut "
      "satırında çalışır;\n"
      "orada sütunlar, tarih biçimi ve ondalık işareti otomatik seçilir ve aşağıdaki "
      "seçeneklerle değiştirilir.\n"
      "Dosya adı klasörsüz (banka.xlsx) ya da verildiği gibi yazılır; alan adları: tarih, "
      "aciklama, tutar, borc, alacak, yon, karsiTaraf, tur,\n"
      "odemeEmri, odemeTarihi, satirNo, hakedis, ref, komisyon, ucret, paraBirimi.\n";
  std::vector<const bayrak*> sirali;
  for (const bayrak& b : bayraklar()) sirali.push_back(&b);
  // string_view compares bytes, so a name sorts before any longer name it is a prefix of, as
  // "devam" before "devam-dosya".
  std::ranges::sort(sirali, {}, &bayrak::ad);
  for (const bayrak* b : sirali) {
    s += "  -";
    s += b->ad;
    if (const std::string_view k = degerKelimesi(b->deger); !k.empty()) {
      s += ' ';
      s += k;
    }
    // Each flag takes two lines: its name and value word, then its help after four spaces and a
    // tab.
    s += "\n    \t";
    s += b->yardim;
    if (!b->varsayilan.empty()) {
      s += " (default ";
      s += b->varsayilan;
      s += ')';
    }
    s += '\n';
  }
  return s;
}

temel::Durum klasorBayraklari(const cliAyar& ayar) {
  // The checks run in this order, and the first one that fails is returned. cliKipi calls this
  // only when -klasor, -ay or -musteri-paneli is set, so with no folder and no panel the flag left
  // to blame is -ay.
  if (ayar.klasor.empty() && !ayar.panel.empty())
    return std::unexpected(temel::Hata("-musteri-paneli yalnız -klasor ile verilir"));
  if (ayar.klasor.empty()) return std::unexpected(temel::Hata("-ay yalnız -klasor ile verilir"));
  // Panel and month together are refused before the single-run flags are checked, so that message
  // wins when both apply.
  if (!ayar.panel.empty() && !ayar.ay.empty())
    return std::unexpected(
        temel::Hata("-musteri-paneli ile -ay verilmez: panel müşterinin son 12 ayını kapsar"));
  if (const std::vector<std::string> tekSeferin = tekSeferBayraklari(ayar); !tekSeferin.empty())
    return std::unexpected(temel::Hataf(
        "-klasor ile %s verilmez: klasör kipinde dosyalar klasörden, seçimleri müşterinin "
        "profilinden gelir",
        birlestir(tekSeferin, ", ")));
  // The month's form is checked last, after every conflict between flags.
  if (!ayar.ay.empty() && !calisma::ayAdi(ayar.ay))
    return std::unexpected(
        temel::Hataf("-ay %q: ay klasörleri gibi YYYY-AA yazılır (ör. 2026-10)", ayar.ay));
  return {};
}

std::pair<bool, std::optional<temel::Hata>> cliKipi(std::span<const std::string> konumlu,
                                                    const cliAyar& ayar) {
  // Positional arguments count as a command-line run that carries an error, so ana prints the
  // error without waiting for Enter.
  if (!konumlu.empty())
    return {true, temel::Hataf("bayraksız dosya: %s; dosyayı -banka, -pazaryeri ya da -odeme ile "
                               "verin",
                               birlestir(konumlu, ", "))};
  // Any of the three folder flags makes a command-line run, whether or not its checks pass.
  if (!ayar.klasor.empty() || !ayar.ay.empty() || !ayar.panel.empty()) {
    auto d = klasorBayraklari(ayar);
    if (!d) return {true, std::move(d).error()};
    return {true, std::nullopt};
  }
  // Without folder flags, only the single-run flags start a command-line run. -cikti, the two
  // -taraf flags, -port and -tarayici on their own keep the server mode.
  return {!tekSeferBayraklari(ayar).empty(), std::nullopt};
}

int ana(std::span<const std::string> argumanlar, std::istream& girdi, std::ostream& cikti,
        std::ostream& hata) {
  const ayristirma a = ayristir(argumanlar);
  if (a.yardim) {
    // Help goes to the error stream without the program's prefix and counts as success.
    hata << kullanimMetni() << std::flush;
    return 0;
  }
  if (!a.hata.empty()) {
    // A flag error is followed by the whole usage text and ends with 2 before any mode starts.
    hata << "norvak-tr: " << a.hata << "\n" << kullanimMetni() << std::flush;
    return 2;
  }
  auto [komutSatiri, err] = cliKipi(a.b.konumlu, a.b.ayar);
  if (!err) {
    const cliAyar& ayar = a.b.ayar;
    // Panel mode is tested before folder mode, since a valid -musteri-paneli always comes with
    // -klasor set.
    auto sonuc = !komutSatiri           ? sunucu(cikti, a.b.port, a.b.tarayici)
                 : !ayar.panel.empty()  ? panelKipi(cikti, ayar)
                 : !ayar.klasor.empty() ? klasorKipi(cikti, ayar)
                                        : tekSefer(cikti, ayar);
    if (sonuc) return 0;
    // A failed mode's error takes the same printing path as an error from the flag checks.
    err = std::move(sonuc).error();
  }
  hataYaz(hata, *err, komutSatiri);
  if (!komutSatiri) {
    // A console window opened by a double click would close before the error is read.
    hata << "Kapatmak için Enter'a basın.\n" << std::flush;
    std::string satir;
    // Exactly one line is read, and at end of input getline returns at once, so the start cannot
    // hang.
    std::getline(girdi, satir);
  }
  return 1;
}

}  // namespace komut
