#include <array>
#include <string>

#include "arayuz/ay/oturum_ic.h"
#include "arayuz/ay/tani_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "uygula/uygula.h"

namespace arayuz {

namespace {

constexpr std::array<std::string_view, 6> kOkunanTurler{".xlsx", ".xlsm", ".xls",
                                                        ".csv",  ".txt",  ".json"};

constexpr std::string_view kNotZamani = "02.01.2006 15:04";

std::string ilkSatir() { return "Norvak TR " + std::string(sablon::surum()) + " tanılama notu"; }

// The source of a file in a note: a bank file has none to choose; otherwise the side's
// display name with how it was given, or "seçilmedi".
std::string kaynakMetni(std::string_view tur, std::string_view taraf, std::string_view nasil) {
  if (tur == "banka") return "banka (kaynak seçilmez)";
  if (taraf.empty()) return "seçilmedi";
  return donustur::TarafAdi(taraf) + " (" + std::string(nasil) + ")";
}

}  // namespace

std::string_view kutuAdi(std::string_view tur) {
  if (tur == "pazaryeri") return "Pazar yeri ekstresi";
  if (tur == "odeme") return "Ödeme kuruluşu raporu";
  if (tur == "banka") return "Banka ekstresi";
  return "bilinmeyen kutu";
}

std::string dosyaTuru(std::string_view ad) {
  const std::size_t ayrac = ad.find_last_of("/\\");
  const std::string_view son = ayrac == std::string_view::npos ? ad : ad.substr(ayrac + 1);
  const std::size_t nokta = son.rfind('.');
  if (nokta == std::string_view::npos) return "bilinmeyen";
  const std::string uzanti = temel::Kucult(son.substr(nokta));
  for (std::string_view t : kOkunanTurler)
    if (uzanti == t) return uzanti;
  return "bilinmeyen";
}

std::string siradaki(std::string_view liste, std::size_t n) {
  for (std::size_t i = 0;; ++i) {
    const std::size_t virgul = liste.find(',');
    if (i == n) return std::string(temel::Kirp(liste.substr(0, virgul)));
    if (virgul == std::string_view::npos) return {};
    liste.remove_prefix(virgul + 1);
  }
}

std::string dosyaTarihi(std::string_view gun) {
  const auto rakam = [&](std::size_t i) { return gun[i] >= '0' && gun[i] <= '9'; };
  const bool bicimde = gun.size() == 10 && gun[4] == '-' && gun[7] == '-' && rakam(0) && rakam(1) &&
                       rakam(2) && rakam(3) && rakam(5) && rakam(6) && rakam(8) && rakam(9);
  if (!bicimde) return "tarayıcı bildirmedi";
  const int yil = std::stoi(std::string(gun.substr(0, 4)));
  const int ay = std::stoi(std::string(gun.substr(5, 2)));
  const int gunNo = std::stoi(std::string(gun.substr(8, 2)));
  // A day the calendar lacks ("2026-02-30") is not a day the browser reported.
  if (yil < 1 || ay < 1 || ay > 12 || gunNo < 1 || gunNo > temel::AyinGunleri(yil, ay))
    return "tarayıcı bildirmedi";
  return std::string(gun.substr(8, 2)) + "." + std::string(gun.substr(5, 2)) + "." +
         std::string(gun.substr(0, 4));
}

std::string taniNotu(std::string_view yerSatiri, std::string_view kaynak,
                     std::string_view dosyaTuruMetni, std::string_view tarih,
                     const temel::Zaman& zaman) {
  return ilkSatir() + "\nNot zamanı: " + zaman.Bicimle(kNotZamani) + "\n" + std::string(yerSatiri) +
         "\nKaynak: " + std::string(kaynak) + "\nDosya türü: " + std::string(dosyaTuruMetni) +
         "\nDosyanın tarihi: " + std::string(tarih) +
         "\nSonuç: program dosyayı tabloya çeviremedi.\nBu not dosyanın adından ve içeriğinden "
         "hiçbir şey taşımaz.";
}

std::string TaniNotu(std::string_view tur, std::string_view taraf, std::string_view dosyaAdi,
                     std::string_view tarihler, std::size_t sira, const temel::Zaman& zaman) {
  std::string tarih = dosyaTarihi(siradaki(tarihler, sira));
  if (tarih != "tarayıcı bildirmedi") tarih += " (bilgisayardaki son değişiklik günü)";
  return taniNotu("Yüklendiği kutu: " + std::string(kutuAdi(tur)),
                  kaynakMetni(tur, taraf, "sayfada seçili olan"), dosyaTuru(dosyaAdi), tarih,
                  zaman);
}

std::string KomutSatiriTaniNotu(std::string_view tur, std::string_view taraf, std::string_view yol,
                                const temel::Zaman& degisim, const temel::Zaman& zaman) {
  return taniNotu("Verildiği yer: komut satırı, " + std::string(kutuAdi(tur)),
                  kaynakMetni(tur, taraf, "komut satırında verilen ya da varsayılan"),
                  dosyaTuru(yol),
                  degisim.Bicimle("02.01.2006") + " (bilgisayardaki son değişiklik günü)", zaman);
}

std::string oturumTanisi(const oturum& o, std::string_view sonuc,
                         const std::set<std::size_t>& isaretli, const temel::Zaman& zaman) {
  std::string not_ =
      ilkSatir() + "\nNot zamanı: " + zaman.Bicimle(kNotZamani) + "\nSonuç: " + std::string(sonuc);
  for (std::size_t i = 0; i < o.Dosyalar.size(); ++i) {
    const yuklu& d = o.Dosyalar[i];
    const std::string kaynak = d.Tur == uygula::TurBanka ? "banka"
                               : d.Taraf.empty()         ? "seçilmedi"
                                                         : donustur::TarafAdi(d.Taraf);
    not_ += temel::Bicimle("\nDosya %d: %s, kaynak %s, tür %s, tarih %s", i + 1, kutuAdi(d.Tur.ad),
                           kaynak, dosyaTuru(d.Tablo->Ad), dosyaTarihi(d.DosyaTarihi));
    const std::vector<std::string> eksik = uygula::Eksikler(d.Tur, d.Esleme, *d.Tablo);
    if (!eksik.empty()) {
      not_ += ", eksik alan: ";
      for (std::size_t k = 0; k < eksik.size(); ++k) not_ += (k ? ", " : "") + eksik[k];
    }
    if (isaretli.contains(i)) not_ += ", sorun bu dosyada";
  }
  return not_ +
         "\nTarih, dosyanın bilgisayardaki son değişiklik günüdür. Bu not dosyaların adından ve "
         "içeriğinden hiçbir şey taşımaz.";
}

bool mesajdaDosya(std::string_view mesaj, std::string_view ad) {
  if (ad.empty()) return false;
  const auto sinir = [](char c) {
    return c == ' ' || c == ';' || c == ',' || c == ':' || c == '(' || c == ')' || c == '"' ||
           c == '\'';
  };
  for (std::size_t i = mesaj.find(ad); i != std::string_view::npos; i = mesaj.find(ad, i + 1)) {
    const std::size_t son = i + ad.size();
    if ((i == 0 || sinir(mesaj[i - 1])) && (son == mesaj.size() || sinir(mesaj[son]))) return true;
  }
  return false;
}

}  // namespace arayuz
