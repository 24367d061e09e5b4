/*
 * Places incoming statement files into an owner's month folders and adds new owner folders.
 * Yerlestir checks each request. It then compares the SHA-256 hash of its bytes and its name key
 * with a per-month record kept by AyIcerikleri. A duplicate is reported, and a taken name is
 * either refused or numbered by bosAd. Only after that does klasorleriAc build the Ay/Tur/Taraf
 * folders, and yeniDosya write a draft, read it back and rename it to a name that must not exist
 * yet. After placing, gelendenCikar deletes the inbox copy only while its bytes still match, and
 * SahipEkle creates an owner folder together with its inbox folder.
 */
#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/gelen.h"
#include "calisma/gelen_ic.h"
#include "calisma/klasor.h"
#include "calisma/okuma.h"
#include "calisma/yazma_ic.h"
#include "musteri/musteri.h"
#include "temel/bicim.h"
#include "temel/ozet.h"

namespace calisma {

namespace {

// Joins with a slash; an empty base yields the part alone, so a walk can start from "" as
// SahipEkle does for kAdaylar.
std::string altYol(std::string_view taban, std::string_view parca) {
  return taban.empty() ? std::string(parca) : temel::Bicimle("%s/%s", taban, parca);
}

// True only when the party string equals one of the values listed for the type; the caller skips
// this check for an empty party.
bool tarafAnahtari(const uygula::Tur& tur, std::string_view taraf) {
  return std::ranges::any_of(uygula::Taraflar(tur),
                             [&](const uygula::TarafSecenegi& t) { return t.Deger == taraf; });
}

// Verifies a written file: it stats the path, reads at most boyut bytes and compares the SHA-256
// hex of what came back with sha. A stat or read error is returned through TEMEL_ATA.
temel::Durum geriOku(const sistem::Kok& kok, std::string_view yol, std::size_t boyut,
                     std::string_view sha) {
  TEMEL_ATA(const sistem::Bilgi bilgi, kok.Bilgi(yol));
  TEMEL_ATA(const std::string okunan, dosyaOku(kok, yol, bilgi, boyut));
  if (temel::Sha256Hex(okunan) != sha)
    return std::unexpected(temel::Hata("yazılan dosya geri okununca aynı çıkmadı"));
  return {};
}

}  // namespace

// Finds the first free numbered variant of ad, counting from 2 and putting the number before the
// last dot: "a.b.csv" tries "a.b (2).csv", and "Rapor" tries "Rapor (2)". Candidates are looked up
// by adAnahtari, so adlar must hold keys, not raw names; the loop only stops at a free candidate.
std::string bosAd(const std::set<std::string, std::less<>>& adlar, std::string_view ad) {
  const std::size_t nokta = ad.rfind('.');
  const std::string_view govde = ad.substr(0, nokta);
  // With no dot, substr(0, npos) keeps the whole name as the body and the extension stays empty; a
  // name starting with a dot gets an empty body.
  const std::string_view uzanti = nokta == std::string_view::npos ? "" : ad.substr(nokta);
  for (int n = 2;; ++n) {
    std::string aday = temel::Bicimle("%s (%d)%s", govde, n, uzanti);
    if (!adlar.contains(adAnahtari(aday))) return aday;
  }
}

// Creates each non-empty part below taban in turn and accepts folders that already exist. It then
// checks that the entry at the path is a folder; anything else stops the walk with an error. The
// link test expects a linked party folder to be refused here, before anything is written into it.
temel::Durum klasorleriAc(const sistem::Kok& kok, std::string_view taban,
                          const std::vector<std::string_view>& parcalar) {
  std::string yol(taban);
  for (std::string_view parca : parcalar) {
    if (parca.empty()) continue;
    yol = altYol(yol, parca);
    if (auto yap = kok.KlasorYap(yol, kKlasorIzni); !yap && !yap.error().Mi(sistem::ZatenVar))
      return std::unexpected(temel::Hataf("%s oluşturulamadı: %w", yol, yap.error()));
    if (auto bilgi = kok.Bilgi(yol); !bilgi || bilgi->Tur != sistem::Tur::Klasor)
      return std::unexpected(
          temel::Hataf("%s bir klasör değil ya da bir bağlantı (kısayol); dosya yazılmadı", yol));
  }
  return {};
}

temel::HataVeya<std::string> yeniDosya(const sistem::Kok& kok, std::string_view yol,
                                       std::string_view veri, std::string_view sha,
                                       const std::function<std::string(std::string_view)>& baska) {
  const std::string_view ad = sonParca(yol);
  // The draft is read back before it takes a name, so a month never holds a file that
  // differs from what was placed, not even for a moment.
  auto taslak = Taslak::Yaz(kok, yol, veri, kDosyaIzni);
  // A failed draft write is carried on as the error, so taslak is dereferenced below only once it
  // succeeded.
  temel::Durum yazildi =
      taslak ? geriOku(kok, taslak->Yol(), veri.size(), sha) : std::unexpected(taslak.error());
  if (!yazildi) return std::unexpected(temel::Hataf("%s yazılamadı: %w", ad, yazildi.error()));
  std::string hedef(yol);
  for (;;) {
    // A ZatenVar failure from YeniAd means an entry already stands at hedef; the loop then either
    // stops or asks baska for another name, and never overwrites it.
    auto adlandi = taslak->YeniAd(hedef);
    if (adlandi) return hedef;
    if (!adlandi.error().Mi(sistem::ZatenVar))
      return std::unexpected(temel::Hataf("%s yazılamadı: %w", sonParca(hedef), adlandi.error()));
    // Another writer took the name since the month was looked at.
    if (!baska) return std::unexpected(temel::Hataf("%s zaten var; üzerine yazılmadı", ad));
    // baska must return a different path each time, or the loop keeps retrying the same taken
    // name.
    hedef = baska(hedef);
  }
}

// Removes an inbox copy only while it is a regular file no larger than kGelenSiniri whose bytes
// hash to sha. A changed, oversized or vanished copy is kept, and true means the delete itself
// succeeded.
bool gelendenCikar(const sistem::Kok& kok, std::string_view yol, std::string_view sha) {
  const auto bilgi = kok.Bilgi(yol);
  if (!bilgi || bilgi->Tur != sistem::Tur::Dosya || bilgi->Boyut < 0 ||
      static_cast<std::size_t>(bilgi->Boyut) > kGelenSiniri)
    return false;
  const auto veri = dosyaOku(kok, yol, *bilgi, kGelenSiniri);
  return veri && temel::Sha256Hex(*veri) == sha && kok.Sil(yol);
}

// Results come back sorted by month, type, party and name, not in request order; requests with
// equal keys keep their request order.
temel::HataVeya<std::vector<Yerlesen>> Klasor::Yerlestir(std::string_view ust, std::string_view ad,
                                                         std::span<const Yerlesim> istekler) const {
  TEMEL_ATA(const Musteri sahibi, sahip(ust, ad));
  const std::string sahipYolu = temel::Bicimle("%s/%s", ust, ad);
  std::vector<std::string> anahtarlar;
  anahtarlar.reserve(istekler.size());
  for (const Yerlesim& y : istekler) {
    // Fields are joined with NUL bytes, so at each level a shorter field sorts first: "2026-1"
    // sorts before "2026-10" because '\0' is below '0', and one field never runs into the next.
    std::string anahtar = y.Ay;
    for (std::string_view parca :
         {std::string_view(y.Tur.ad), std::string_view(y.Taraf), std::string_view(y.Gelen.Ad)}) {
      anahtar += '\0';
      anahtar += parca;
    }
    anahtarlar.push_back(std::move(anahtar));
  }
  std::vector<std::size_t> sira(istekler.size());
  std::iota(sira.begin(), sira.end(), 0uz);
  std::ranges::stable_sort(sira, {},
                           [&](std::size_t i) -> const std::string& { return anahtarlar[i]; });

  // Keeps, for each month fetched through al, the set of name keys and content hashes. Placing a
  // file adds to both, so a later request in the same call sees it, as the repeated x.csv and
  // y.csv requests in the tests show.
  AyIcerikleri aylar(kok_, sahibi);
  std::vector<Yerlesen> sonuclar;
  sonuclar.reserve(istekler.size());
  for (std::size_t i : sira) {
    const Yerlesim& y = istekler[i];
    // Each result starts as "hata"; only the branches below turn it into "ayni", "adDolu" or
    // "yeni".
    Yerlesen s{.Ad = y.Gelen.Ad,
               .Ay = y.Ay,
               .Tur = y.Tur.ad,
               .Taraf = y.Taraf,
               .Yol = {},
               .Durum = "hata",
               .Not = {}};
    const std::string gelenYolu = temel::Bicimle("%s/%s/%s", sahipYolu, kGelenKlasoru, y.Gelen.Ad);
    const bool turBilinir =
        y.Tur == uygula::TurPazaryeri || y.Tur == uygula::TurOdeme || y.Tur == uygula::TurBanka;
    // The checks run in this order, and only the first failure is reported in the note; nothing is
    // written for any of them.
    if (auto uygun = DosyaAdiUygun(y.Gelen.Ad); !uygun) {
      s.Not = uygun.error().Metin();
    } else if (!turBilinir) {
      s.Not = "tür seçilmedi";
    } else if (!y.Taraf.empty() && !tarafAnahtari(y.Tur, y.Taraf)) {
      s.Not = temel::Bicimle("%q bu türün taraflarından biri değil", y.Taraf);
    } else if (!ayAdi(y.Ay)) {
      s.Not = "ay seçilmedi";
    } else {
      // Names and hashes are per month, not per folder: a matching hash or name under any type or
      // party of the month counts.
      AyIcerigi& icerik = aylar.al(y.Ay);
      const std::string sha = temel::Sha256Hex(y.Gelen.Veri);
      const bool adAlinmis = icerik.adlar.contains(adAnahtari(y.Gelen.Ad));
      // A matching hash wins over the name check, so identical bytes under another name are
      // reported as already present.
      if (icerik.ozler.contains(sha)) {
        s.Durum = "ayni";
        s.Not = "bu ayda aynı dosya zaten var";
        if (y.Gelen.Klasorden && gelendenCikar(kok_, gelenYolu, sha))
          s.Not += "; gelen klasöründeki kopyası kaldırıldı";
      } else if (adAlinmis && !y.YeniAdla) {
        s.Durum = "adDolu";
        s.Not = "bu ayda aynı adda başka bir dosya var; yerleştirilmedi";
      } else {
        const std::vector<std::string_view> parcalar{y.Ay, y.Tur.ad, y.Taraf};
        std::string klasor = sahipYolu;
        for (std::string_view p : parcalar)
          if (!p.empty()) klasor = altYol(klasor, p);
        // A name taken by another writer since the month was looked at gets the next
        // numbered one when numbered names were asked for.
        const auto numarali = [&](std::string_view alinan) {
          icerik.adlar.insert(adAnahtari(sonParca(alinan)));
          return altYol(klasor, bosAd(icerik.adlar, y.Gelen.Ad));
        };
        // When the month already holds the name, numbering starts at once instead of waiting for
        // the rename to fail.
        const std::string ilk =
            altYol(klasor, adAlinmis ? bosAd(icerik.adlar, y.Gelen.Ad) : y.Gelen.Ad);
        auto acildi = klasorleriAc(kok_, sahipYolu, parcalar);
        temel::HataVeya<std::string> yazildi =
            acildi ? yeniDosya(kok_, ilk, y.Gelen.Veri, sha,
                               y.YeniAdla ? std::function<std::string(std::string_view)>(numarali)
                                          : nullptr)
                   : std::unexpected(std::move(acildi).error());
        if (!yazildi) {
          s.Not = yazildi.error().Metin();
        } else {
          const std::string yazilan(sonParca(*yazildi));
          // The hash and final name are recorded only after a successful write.
          icerik.ozler.insert(sha);
          icerik.adlar.insert(adAnahtari(yazilan));
          s.Yol = std::move(*yazildi);
          s.Durum = "yeni";
          // A numbered name differs from the request's name, and the note explains why.
          if (yazilan != y.Gelen.Ad)
            s.Not = "aynı adda başka bir dosya olduğu için " + yazilan + " adıyla yazıldı";
          // The note joins with "; " only when a rename note is already there.
          if (y.Gelen.Klasorden && !gelendenCikar(kok_, gelenYolu, sha))
            s.Not += s.Not.empty() ? "gelen klasöründeki dosya kaldırılamadı, elle silin"
                                   : "; gelen klasöründeki dosya kaldırılamadı, elle silin";
        }
      }
    }
    sonuclar.push_back(std::move(s));
  }
  return sonuclar;
}

// Checks that ust is a folder owners may live in and cleans the name; the tests expect surrounding
// spaces to be dropped. It refuses a name that an existing entry already uses, then creates the
// owner and inbox folders and returns the cleaned name.
temel::HataVeya<std::string> Klasor::SahipEkle(std::string_view ust, std::string_view ad) const {
  TEMEL_DENE(sahipKlasoru(ust));
  // The candidates folder is created when needed; an empty base makes klasorleriAc start from the
  // root.
  if (ust == kAdaylar) TEMEL_DENE(klasorleriAc(kok_, "", {kAdaylar}));
  TEMEL_ATA(std::string temiz, KlasorAdi(ad));
  auto girdiler = dizin(kok_, ust);
  if (!girdiler.Durum)
    return std::unexpected(
        temel::Hataf("%s okunamadı: %w", ust, std::move(girdiler.Durum).error()));
  // adiKullanan returns the existing entry's name, which the message quotes so the user sees the
  // spelling in use; the test expects "Ayşe" for "AYSE".
  if (const std::string kullanan = adiKullanan(girdiler.Deger, temiz); !kullanan.empty())
    return std::unexpected(temel::Hataf(
        "bu ad zaten kullanılıyor: %q. Onu kullanın ya da adı ayırt edilecek biçimde yazın",
        kullanan));
  const std::string yol = temel::Bicimle("%s/%s", ust, temiz);
  // Unlike in klasorleriAc, an owner folder that already exists is an error here.
  if (auto yap = kok_.KlasorYap(yol, kKlasorIzni); !yap)
    return std::unexpected(temel::Hataf("klasör oluşturulamadı: %w", yap.error()));
  if (auto yap = kok_.KlasorYap(temel::Bicimle("%s/%s", yol, kGelenKlasoru), kKlasorIzni); !yap)
    return std::unexpected(
        temel::Hataf("%s klasörü oluşturulamadı: %w", kGelenKlasoru, yap.error()));
  return temiz;
}

}  // namespace calisma
