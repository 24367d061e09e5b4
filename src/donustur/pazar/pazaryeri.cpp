#include "donustur/pazar/pazaryeri.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/kopya_ic.h"
#include "donustur/pazar/odeme_emirleri_ic.h"
#include "donustur/pazar/odeme_turu.h"
#include "donustur/pazar/pazar_ic.h"
#include "donustur/pazar/tur.h"
#include "donustur/satir_eleme_ic.h"
#include "donustur/sayaclar_ic.h"
#include "donustur/sonuc.h"
#include "donustur/taraf.h"
#include "temel/bicim.h"

namespace donustur {

namespace {

// Files of one side must agree on how rows are grouped and how amounts are written,
// otherwise their payment orders cannot be compared.
bool eslemeUygun(Sonuc& sonuc, std::span<Dosya> dosyalar) {
  const auto emirli =
      std::ranges::count_if(dosyalar, [](const Dosya& d) { return d.eslendi("odemeEmri"); });
  if (emirli != 0 && static_cast<std::size_t>(emirli) != dosyalar.size()) {
    sonuc.eslemeHatasi(
        "pazar yeri dosyalarının bazısında ödeme emri numarası seçili, bazısında değil. Dosyalar "
        "aynı pazar "
        "yerindense hepsinde aynı sütunu seçin; farklı pazar yerlerindense her dosyanın kartında "
        "\"Dosya kimden\" "
        "seçimini yapın (komut satırında hepsiburada=dosya.xlsx)");
    return false;
  }
  for (const Dosya& d : dosyalar) {
    if (d.eslendi("tutar") && (d.eslendi("borc") || d.eslendi("alacak"))) {
      sonuc.eslemeHatasi("%s: hem Tutar hem Borç/Alacak sütunu seçilmiş; birini bırakın",
                         d.Tablo.Ad);
      return false;
    }
  }
  return true;
}

bool negatifHakedisVar(std::span<Dosya> dosyalar) {
  for (Dosya& d : dosyalar) {
    if (!d.eslendi("hakedis")) continue;
    for (std::size_t no = 0; no < d.Tablo.Satirlar.size(); ++no) {
      const auto h = d.para(no, "hakedis");
      if (h && *h < 0) return true;
    }
  }
  return false;
}

bool trendyolApisi(std::span<const Dosya> dosyalar) {
  return std::ranges::any_of(dosyalar, [](const Dosya& d) {
    return d.Tablo.Kayit ||
           (d.eslendi("odemeEmri") && secilenBaslik(d, "odemeEmri") == "paymentOrderId");
  });
}

// Without any payment row the payouts come from the rows alone; a type column that holds a
// payment-looking value suggests the user left the payment type unchosen.
void odemeTuruTahminleri(Sonuc& sonuc, std::span<const Dosya> dosyalar) {
  constexpr std::size_t kEnCokDeger = 500;
  for (const Dosya& d : dosyalar) {
    if (!d.eslendi("tur") || !d.Esleme.OdemeTuru.empty()) continue;
    const auto degerler = FarkliDegerler(d.Tablo, secilenBaslik(d, "tur"), kEnCokDeger);
    if (const std::string tur = OdemeTuruTahmini(degerler); !tur.empty())
      sonuc.uyar(
          "%s dosyasında %q türünde satırlar var ama ödeme satırı türü seçilmedi; ödemeler alacak "
          "eksi "
          "borçtan hesaplandı",
          d.Tablo.Ad, tur);
  }
}

// Without payment rows every order is computed from its rows; the user should know, and
// where the payment rows usually are.
void odemesizNotu(Sonuc& sonuc, std::span<const Dosya> dosyalar, std::string_view kanal,
                  std::size_t emirSayisi) {
  const std::string ipucu =
      kanal == "trendyol" && trendyolApisi(dosyalar)
          ? "Trendyol API'sinde ödeme satırları otherfinancials yanıtındadır, onu da ekleyin; "
            "dosyada ödeme satırı "
            "varsa ve türü seçilmediyse kartta (komut satırında -odeme-turu ile) seçin."
          : "Dosyada ödeme satırı varsa ve türü seçilmediyse kartta (komut satırında -odeme-turu "
            "ile) seçin.";
  sonuc.Dikkat.push_back(
      temel::Bicimle("%s: dosyalarda ödeme satırı yok; %d ödeme emri, satırlarının alacak eksi "
                     "borcundan hesaplandı, tarihi ödeme "
                     "tarihi sütunundaki en geç tarihten, o yoksa emrin son satırından alındı. %s",
                     TarafAdi(kanal), emirSayisi, ipucu));
}

std::size_t satirSayisi(std::span<const Dosya> dosyalar) {
  std::size_t n = 0;
  for (const Dosya& d : dosyalar) n += d.Tablo.Satirlar.size();
  return n;
}

// The readings of the rows that are counted, for the payment-order step.
struct sayilanlar {
  RefGruplari gruplar;
  std::vector<satirOku> bekleyenler;  // rows without reference
};

// Shows the kept rows without id to the copy counter, in a pass of their own: the counter's
// many small entries, freed when the call ends, would otherwise lie between the converted
// rows' strings and keep that memory from going back to the system.
void idsizSatirlar(pazarCagrisi& c, std::span<const Dosya> dosyalar, const tekKez& tek) {
  for (std::size_t i = 0; i < c.satirlar.size(); ++i) {
    const pazarSatiri& p = c.satirlar[i];
    if (tek.atla.contains(i) || p.idli) continue;
    const tablo::Tablo& t = dosyalar[p.aday.dosya].Tablo;
    c.kopyalar.gor(p.aday.dosya, "", p.aday.iz, t.Ad + " " + t.Yer(p.no));
  }
}

// Appends the kept rows that no other file's copy replaces, with their check totals and
// classes; types missing from the row-type table get totals of their own.
sayilanlar satirlariEkle(pazarCagrisi& c, std::span<Dosya> dosyalar, const tekKez& tek) {
  Sonuc& sonuc = c.sonuc;
  saglamaSayaci saglama, bilinmeyen;
  sayilanlar s;
  sonuc.Satirlar.reserve(sonuc.Satirlar.size() + c.satirlar.size());
  for (std::size_t i = 0; i < c.satirlar.size(); ++i) {
    if (tek.atla.contains(i)) continue;
    pazarSatiri& p = c.satirlar[i];
    Satir& donusen =
        sonuc.Satirlar.emplace_back(satir(dosyalar[p.aday.dosya], p.no, c.kanal, p.so, p.aday.ref));
    const std::string_view turAdi =
        p.so.tur == "?" ? std::string_view("(türsüz)") : std::string_view(p.so.tur);
    saglama.ekle(sonuc, "pazaryeri", c.kanal, turAdi, p.so.hamAlacak, p.so.hamBorc);
    if (const auto tur = TurBul(c.kanal, p.so.tur)) {
      donusen.Sinif = tur->Sinif;
      donusen.Bilinen = true;
    } else {
      bilinmeyen.ekle(sonuc, "pazaryeri", c.kanal, turAdi, p.so.hamAlacak, p.so.hamBorc);
    }
    if (p.so.kopya != 0) {
      ++sonuc.KomisyonKopya.Adet;
      sonuc.ekle(sonuc.KomisyonKopya.Tutar, p.so.kopya, "komisyon kopyaları");
    }
    if (!p.aday.ref.empty()) {
      s.gruplar[p.aday.ref].push_back(std::move(p.so));
      continue;
    }
    sonuc.ekle(sonuc.KomisyonKopya.Bekleyen, p.so.kopya, "komisyon kopyaları");
    s.bekleyenler.push_back(std::move(p.so));
  }
  saglama.bitir(sonuc.Saglama);
  bilinmeyen.bitir(sonuc.BilinmeyenTurler);
  return s;
}

}  // namespace

void Pazaryeri(Sonuc& sonuc, std::span<Dosya> dosyalar, std::string_view kanal) {
  if (!eslemeUygun(sonuc, dosyalar)) return;
  pazarCagrisi c(sonuc, kanal);
  c.kimlikli = kimlikKullanilir(dosyalar);
  c.isaretli = negatifHakedisVar(dosyalar);
  c.satirlar.reserve(satirSayisi(dosyalar));
  for (std::size_t i = 0; i < dosyalar.size(); ++i) pazarDosyasiOku(c, dosyalar[i], i);

  const tekKez tek =
      tekrarlananGruplar(sonuc, dosyalar, c.satirlar, kanal,
                         {.hakedis = false, .isim = "ödeme emri", .ifade = "aynı ödeme satırıyla"});

  const std::size_t ilk = sonuc.Satirlar.size();
  idsizSatirlar(c, dosyalar, tek);
  sayilanlar s = satirlariEkle(c, dosyalar, tek);
  if (c.atlanan > 0)
    sonuc.uyar("pazar yeri dosyalarında %d toplam, devir ya da tekrar eden başlık satırı atlandı",
               c.atlanan);
  if (c.hakedisHatasi > 0)
    sonuc.uyar(
        "pazar yeri dosyalarında %d satırın satır içi hakedişi okunmadı ya da tutarıyla uyuşmuyor; "
        "o satırlarda "
        "alacak eksi borç alındı (ilki %s)",
        c.hakedisHatasi, c.ilkHakedisHatasi);
  c.kopyalar.bildir(sonuc, "pazar yeri dosyalarında");
  if (!c.odemeVar) odemeTuruTahminleri(sonuc, dosyalar);
  // The mapping checks leave every file grouping by payment order or none.
  if (!c.odemeVar && !dosyalar.empty() && dosyalar.front().eslendi("odemeEmri") &&
      !s.gruplar.empty())
    odemesizNotu(sonuc, dosyalar, kanal, s.gruplar.size());
  odemeEmirleri(sonuc, s.gruplar, std::move(s.bekleyenler), ilk, c.odemeVar, kanal);
}

}  // namespace donustur
