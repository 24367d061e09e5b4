#include "donustur/odeme/odeme.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "donustur/hucre/tl.h"
#include "donustur/katla_ic.h"
#include "donustur/kopya_ic.h"
#include "donustur/odeme/odeme_ic.h"
#include "donustur/satir_eleme_ic.h"
#include "donustur/sayaclar_ic.h"
#include "temel/metin.h"
#include "temel/zaman.h"

namespace donustur {

namespace {

// One settlement: the rows of one reference over all files of the call.
struct grup {
  std::int64_t tutar = 0;
  std::int64_t komisyon = 0;
  std::int64_t ucret = 0;
  std::int64_t satir = 0;
  temel::Zaman tarih;  // the latest readable row date
  bool komisyonVar = false;
  bool ucretVar = false;
};

// Files of one side must all name their settlements or all group by day; otherwise the
// same settlement would be keyed two ways.
bool refUygun(Sonuc& sonuc, std::span<const Dosya> dosyalar) {
  const auto refli =
      std::ranges::count_if(dosyalar, [](const Dosya& d) { return d.eslendi("ref"); });
  if (refli == 0 || static_cast<std::size_t>(refli) == dosyalar.size()) return true;
  sonuc.eslemeHatasi(
      "ödeme kuruluşu dosyalarının bazısında hakediş referansı seçili, bazısında değil. Dosyalar "
      "aynı kuruluştansa hepsinde aynı sütunu seçin; farklı kuruluşlardansa her dosyanın kartında "
      "\"Dosya kimden\" seçimini yapın (komut satırında paytr=dosya.json)");
  return false;
}

std::string_view satirTuru(const Dosya& dosya, std::size_t no) {
  if (!dosya.eslendi("tur")) return "hakediş satırı";
  const std::string_view tur = temel::Kirp(dosya.metin(no, "tur"));
  return tur.empty() ? std::string_view("(türsüz)") : tur;
}

// A kept row joins its settlement and the check totals; a commission, fee or date that did
// not read only costs the summary that figure.
void grubaEkle(odemeCagrisi& c, saglamaSayaci& saglama, Dosya& dosya, const hakedisSatiri& s,
               std::string_view yer, grup& g) {
  Sonuc& sonuc = c.sonuc;
  sonuc.ekle(g.tutar, s.tutar, yer);
  ++g.satir;
  const std::int64_t alacak = s.tutar >= 0 ? s.tutar : 0;
  const std::int64_t borc = s.tutar >= 0 ? 0 : sonuc.fark(0, s.tutar, "sağlama satırı");
  saglama.ekle(sonuc, "odeme", c.taraf, satirTuru(dosya, s.no), alacak, borc);
  if (dosya.eslendi("komisyon")) {
    g.komisyonVar = true;
    if (s.kom)
      sonuc.ekle(g.komisyon, *s.kom, yer);
    else
      sonuc.uyar("%s, komisyon okunamadı (tutar sayıldı): %v", yer, s.kom.error());
  }
  if (dosya.eslendi("ucret")) {
    g.ucretVar = true;
    if (const auto ucret = dosya.para(s.no, "ucret"))
      sonuc.ekle(g.ucret, *ucret, yer);
    else
      sonuc.uyar("%s, komisyon ücreti okunamadı (tutar sayıldı): %v", yer, ucret.error());
  }
  if (!s.t)
    sonuc.uyar("%s: %v; tutar %s %s hakedişine sayıldı, tarihi öteki satırlarından alındı", yer,
               s.t.error(), TL(s.tutar), s.aday.ref);
  else if (*s.t > g.tarih)
    g.tarih = *s.t;
}

std::optional<std::int64_t> varsa(bool var, std::int64_t toplam) {
  if (!var) return std::nullopt;
  return toplam;
}

// References in byte order; a settlement without any readable date cannot be placed in
// time and is refused.
void hakedisleriYaz(Sonuc& sonuc, const std::map<std::string, grup>& gruplar,
                    std::string_view taraf) {
  for (const auto& [ref, g] : gruplar) {
    if (g.tarih.SifirMi()) {
      sonuc.hata("hakediş %s: hiçbir satırda okunabilen tarih yok", ref);
      continue;
    }
    Beklenen b;
    b.Ref = ref;
    b.KarsiTaraf = taraf;
    b.Kurus = g.tutar;
    b.Tarih = g.tarih;
    sonuc.Beklenen.push_back(std::move(b));
    Ozet o;
    o.Ref = ref;
    o.Tarih = g.tarih;
    o.Satir = g.satir;
    o.Hesaplanan = g.tutar;
    o.Komisyon = varsa(g.komisyonVar, g.komisyon);
    o.Ucret = varsa(g.ucretVar, g.ucret);
    sonuc.Ozetler.push_back(std::move(o));
  }
}

}  // namespace

void Odeme(Sonuc& sonuc, std::span<Dosya> dosyalar, std::string_view taraf) {
  if (!refUygun(sonuc, dosyalar)) return;
  odemeCagrisi c(sonuc, taraf);
  c.kimlikli = kimlikKullanilir(dosyalar);
  for (std::size_t i = 0; i < dosyalar.size(); ++i) odemeDosyasiOku(c, dosyalar[i], i);

  const tekKez tek =
      tekrarlananGruplar(sonuc, dosyalar, c.satirlar, taraf,
                         {.hakedis = true, .isim = "hakediş", .ifade = "aynı satırlarla"});

  saglamaSayaci saglama;
  std::map<std::string, grup> gruplar;
  for (std::size_t i = 0; i < c.satirlar.size(); ++i) {
    if (tek.atla.contains(i)) continue;
    const hakedisSatiri& s = c.satirlar[i];
    Dosya& dosya = dosyalar[s.aday.dosya];
    const std::string yer = dosyaYeri(dosya, s.no);
    if (!s.idli) c.kopyalar.gor(s.aday.dosya, "", s.aday.iz, yer);
    grubaEkle(c, saglama, dosya, s, yer, gruplar[s.aday.ref]);
  }
  saglama.bitir(sonuc.Saglama);
  if (c.atlanan > 0)
    sonuc.uyar(
        "ödeme kuruluşu dosyalarında %d toplam, devir ya da tekrar eden başlık satırı atlandı",
        c.atlanan);
  c.kopyalar.bildir(sonuc, "ödeme kuruluşu dosyalarında");
  hakedisleriYaz(sonuc, gruplar, taraf);
}

// The word must open the type: "Kısmi iade" is not taken for a refund.
bool iadeMi(std::string_view tur) {
  static constexpr std::array<std::string_view, 4> kBaslar{"REFUND", "CANCEL", "IADE", "IPTAL"};
  const std::string katli = sade(tur);
  for (std::string_view bas : kBaslar)
    if (katli.starts_with(bas)) return true;
  return false;
}

}  // namespace donustur
