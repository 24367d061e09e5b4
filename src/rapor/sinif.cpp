/*
 * Sorts each open item of a report into one of four classes or the bank group by its type and
 * source, then adds its amount into the class, party and bank-file subtotals. siniflandir reads
 * Kalemler, ToplamAcik, ToplamBeklenen, BekleyenNet, Ozetler and BankaSon from the report, so
 * these must be filled before it runs. It then checks the class sum against the open total, adds a
 * warning when they differ, and sets the bank-coverage warning and the commission views. The Rapor
 * query methods here read the same classes, and their conditions must stay in step with ItirazVar.
 */
#include "rapor/sinif.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "donustur/donustur.h"
#include "rapor/adlar.h"
#include "rapor/olustur_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace rapor {
namespace {

// At most this many order ids are written out by EmirMetni; the rest are only counted.
constexpr std::size_t kEmirMetniSiniri = 5;

bool bankadan(const Kalem& kalem) { return kalem.Kaynak == KaynakBanka; }

// The subtotals of the bank files in the order their rows first came.
class Hesaplar {
 public:
  // try_emplace fails for a file already seen, so each file gets one entry, in the order its first
  // row came.
  explicit Hesaplar(std::span<const donustur::BankaSatiri> satirlar) {
    for (const donustur::BankaSatiri& b : satirlar) {
      if (sira_.try_emplace(b.Dosya, liste_.size()).second) liste_.push_back({.Dosya = b.Dosya});
    }
  }
  // The file's subtotals; nullptr for a file without bank rows.
  HesapToplami* bul(std::string_view dosya) {
    const auto it = sira_.find(dosya);
    return it == sira_.end() ? nullptr : &liste_[it->second];
  }
  // Moves the list out, so it is called once, after all subtotals are added.
  std::vector<HesapToplami> liste() && { return std::move(liste_); }

 private:
  std::map<std::string, std::size_t, std::less<>> sira_;
  std::vector<HesapToplami> liste_;
};

// Adds a class item into its class, a bank item into its file and group.
void kalemiSay(Rapor& r, const Kalem& k, int c, Hesaplar& hesaplar,
               std::map<std::string, KanalToplami, std::less<>>& kanallar) {
  // Creates the party's entry on first use. Bank items of classes 0, 1 and 2 never reach this
  // lambda, so they add no party entry.
  const auto kanal = [&]() -> KanalToplami& {
    KanalToplami& t = kanallar[k.KarsiTaraf];
    t.Taraf = k.KarsiTaraf;
    return t;
  };
  if (!bankadan(k)) {
    // For class 1, the unpaid part is used instead of the amount. A payout of 500.000 with 502.000
    // in the bank has Fark 2.000, giving −2.000, which goes to Fazla and to no class.
    const std::int64_t a = c == 1 ? YatmayanKisim(k) : k.Tutar;
    if (c == 1 && a < 0) {
      ekle(r.Fazla.Tutar, a, r.Tasma);
      ++r.Fazla.Odeme;
      ekle(kanal().Fazla, a, r.Tasma);
      return;
    }
    const auto i = static_cast<std::size_t>(c);
    ekle(r.Siniflar[i].Tutar, a, r.Tasma);
    ++r.Siniflar[i].Odeme;
    // A missing payout the bank file may end too early for is counted in class 3 and again in
    // BankaSonrasi, which Sorulacak later subtracts.
    if (c == 3 && k.BankaSonrasi) {
      ekle(r.BankaSonrasi.Tutar, a, r.Tasma);
      ++r.BankaSonrasi.Odeme;
    }
    ekle(kanal().Siniflar[i], a, r.Tasma);
    return;
  }
  // h is null for a file with no bank rows, and then hesaba adds nothing.
  HesapToplami* h = hesaplar.bul(k.Hesap);
  const auto hesaba = [&](std::int64_t HesapToplami::*alan) {
    if (h != nullptr) ekle(h->*alan, k.Tutar, r.Tasma);
  };
  switch (c) {
    case 0:
      hesaba(&HesapToplami::Gec);
      break;
    case 1:
      // A bank row of a short payout adds to class 1's Yatan, not its Tutar, so class 1's Tutar
      // holds only the unpaid parts.
      ekle(r.Siniflar[1].Yatan, k.Tutar, r.Tasma);
      hesaba(&HesapToplami::EksikGelen);
      break;
    case 2:
      hesaba(&HesapToplami::Aday);
      break;
    case kBankaGrubu:
      ekle(r.BankaGrubu.Tutar, k.Tutar, r.Tasma);
      ++r.BankaGrubu.Odeme;
      ekle(kanal().BankaGrubu, k.Tutar, r.Tasma);
      hesaba(&HesapToplami::Grubu);
      break;
    // Bank items of class 3 add to no subtotal.
    default:
      break;
  }
}

// Fills the commission-copy view with each total shown twice: once as given, and once with the
// copied commission taken out. For example, a summary with Hesaplanan 100.000 and KomisyonKopyasi
// 400 adds 100.000 and 99.600.
void komisyonKopyasi(Rapor& r, const donustur::Sonuc& sonuc) {
  KomisyonKopyaOzeti& o = r.KomisyonKopya;
  o.Adet = sonuc.KomisyonKopya.Adet;
  o.Tutar = sonuc.KomisyonKopya.Tutar;
  o.Beklenen = r.ToplamBeklenen;
  o.BeklenenOteki = r.ToplamBeklenen;
  o.BekleyenNet = r.BekleyenNet;
  o.BekleyenNetOteki = fark(r.BekleyenNet, sonuc.KomisyonKopya.Bekleyen, r.Tasma);
  o.BekleyenVar = !r.Bekleyen.empty();
  for (const donustur::Ozet& z : r.Ozetler) {
    ekle(o.Hesaplanan, z.Hesaplanan, r.Tasma);
    ekle(o.HesaplananOteki, fark(z.Hesaplanan, z.KomisyonKopyasi, r.Tasma), r.Tasma);
    // The expected total drops the copy only for marketplace payouts with Odenen at zero.
    if (z.Pazaryeri && !z.Odenen)
      o.BeklenenOteki = fark(o.BeklenenOteki, z.KomisyonKopyasi, r.Tasma);
  }
}

}  // namespace

int sinifOf(const Kalem& kalem) {
  const std::string_view tur = kalem.Tur;
  if (tur == TurZamanlama) return 0;
  if (tur == TurKismi || tur == TurTolerans || tur == TurKomisyon) return 1;
  if (tur == TurKarsiligiYok) return 3;
  // These three types form the bank group only when the item comes from the bank; otherwise they
  // fall into class 2, as does any unknown type.
  if (tur == TurIade || tur == TurMukerrer || tur == TurBelirsiz)
    return bankadan(kalem) ? kBankaGrubu : 2;
  return 2;
}

bool GecGeldi(const Kalem& kalem) { return !bankadan(kalem) && sinifOf(kalem) == 0; }
bool EksikYatti(const Kalem& kalem) { return !bankadan(kalem) && sinifOf(kalem) == 1; }
bool KarsiligiYok(const Kalem& kalem) { return !bankadan(kalem) && sinifOf(kalem) == 3; }

std::int64_t YatmayanKisim(const Kalem& kalem) {
  // Without a difference, the whole amount counts as unpaid. With Fark −150, the unpaid part is 0
  // − (−150) = 150, using wrapping subtraction.
  return kalem.FarkVar ? temel::SarmalCikar(0, kalem.Fark) : kalem.Tutar;
}

// Joins the first five ids with ", " and appends the count of the rest. Six ids give "1, 2, 3, 4,
// 5 ve 1 emir daha", and no ids give "".
std::string KomisyonSutunuOzeti::EmirMetni() const {
  const std::size_t n = std::min(Emirler.size(), kEmirMetniSiniri);
  std::string metin = fmt::format(
      "{}", fmt::join(Emirler.begin(), Emirler.begin() + static_cast<std::ptrdiff_t>(n), ", "));
  if (Emirler.size() > n) metin += temel::Bicimle(" ve %d emir daha", Emirler.size() - n);
  return metin;
}

// A positive unpaid part excludes tolerance overpayments, whose unpaid part is negative.
std::vector<Kalem> Rapor::EksikYatanlar() const {
  std::vector<Kalem> liste;
  for (const Kalem& k : Kalemler)
    if (EksikYatti(k) && YatmayanKisim(k) > 0) liste.push_back(k);
  return liste;
}

std::vector<Kalem> Rapor::KarsiligiSorulanlar() const {
  std::vector<Kalem> liste;
  for (const Kalem& k : Kalemler)
    if (KarsiligiYok(k) && !k.BankaSonrasi) liste.push_back(k);
  return liste;
}

// Repeats the conditions of EksikYatanlar and KarsiligiSorulanlar, so it is true exactly when
// either list is non-empty or an audit finding exists.
bool Rapor::ItirazVar() const {
  return !Denetim.Bulgular.empty() || std::ranges::any_of(Kalemler, [](const Kalem& k) {
    return (EksikYatti(k) && YatmayanKisim(k) > 0) || (KarsiligiYok(k) && !k.BankaSonrasi);
  });
}

// Audit total plus classes 1 and 3, minus BankaSonrasi (which is a part of class 3), with every
// step wrapping on overflow.
std::int64_t Rapor::Sorulacak() const {
  std::int64_t toplam = temel::SarmalTopla(Denetim.Toplam(), Siniflar[1].Tutar);
  toplam = temel::SarmalTopla(toplam, Siniflar[3].Tutar);
  return temel::SarmalCikar(toplam, BankaSonrasi.Tutar);
}

void siniflandir(Rapor& r, const donustur::Sonuc& sonuc, const SatirTablosu& tablo,
                 std::span<const matching::Match> eslesenler) {
  for (std::size_t i = 0; i < SinifAdlari.size(); ++i) r.Siniflar[i].Ad = SinifAdlari[i];
  r.BankaGrubu.Ad = BankaGrubuAdi;
  r.Fazla.Ad = FazlaAdi;
  r.BankaSonrasi.Ad = BankaSonrasiAdi;

  // The file entries are created from every bank row before the counting, so files whose rows have
  // no item still appear with zero subtotals.
  Hesaplar hesaplar(sonuc.Banka);
  std::map<std::string, KanalToplami, std::less<>> kanallar;
  for (const Kalem& k : r.Kalemler) kalemiSay(r, k, sinifOf(k), hesaplar, kanallar);

  // Only matches that include an expected row add their bank rows to the file's Eslesen.
  for (const matching::Match& m : eslesenler) {
    const bool beklenenli = std::ranges::any_of(m.TxIDs, [&](std::int64_t id) {
      const satir* s = tablo.bul(id);
      return s != nullptr && beklenenMi(*s);
    });
    if (!beklenenli) continue;
    for (const std::int64_t id : m.TxIDs) {
      const satir* s = tablo.bul(id);
      if (s == nullptr || !bankaMi(*s)) continue;
      const donustur::BankaSatiri* b = bankaSatiriOf(sonuc, id);
      if (b == nullptr) continue;
      if (HesapToplami* h = hesaplar.bul(b->Dosya)) ekle(h->Eslesen, s->k, r.Tasma);
    }
  }

  // The class sum adds Fazla, each class's Tutar and each class's Yatan. For example, a payout of
  // 100.000 with no item leaves SinifFarki at 100.000 and the warning "1.000,00 TL".
  std::int64_t toplam = r.Fazla.Tutar;
  for (const Sinif& s : r.Siniflar) {
    ekle(toplam, s.Tutar, r.Tasma);
    ekle(toplam, s.Yatan, r.Tasma);
  }
  r.SinifFarki = fark(r.ToplamAcik, toplam, r.Tasma);
  if (r.SinifFarki != 0)
    r.Dikkat.push_back(temel::Bicimle(
        "Başlıktaki sınıfların toplamı, beklenen ödemelerden eşleşen banka hareketleri düşülünce "
        "kalan tutardan %s TL farklı. Bir kalem sınıflara girmemiş olabilir; 1. bölümü kontrol "
        "edin.",
        donustur::TL(r.SinifFarki)));

  // The map keeps the parties sorted by name, so KanalAra comes out in that order.
  for (auto& [taraf, t] : kanallar) r.KanalAra.push_back(std::move(t));
  r.HesapAra = std::move(hesaplar).liste();

  temel::Zaman sonBeklenen;
  for (const donustur::Beklenen& b : sonuc.Beklenen)
    if (sonBeklenen < b.Tarih) sonBeklenen = b.Tarih;
  // A zero BankaSon means no bank date is known, and then no coverage warning is set. Otherwise, a
  // last bank day of the 25th against a last payout on the 28th sets it.
  if (!r.BankaSon.SifirMi() && r.BankaSon < sonBeklenen)
    r.KapsamUyarisi = temel::Bicimle(
        "Banka dosyalarındaki son hareket %s tarihli, son beklenen ödeme ise %s tarihli. Bu "
        "tarihler arasında ödenmesi gereken paralar dosyanın bittiği günden sonra yatmış olabilir; "
        "\"karşılığı görünmüyor\" sınıfındaki kalemlerin bir kısmı bu yüzden orada olabilir. Banka "
        "ekstresini %s tarihinden birkaç gün sonrasına kadar alıp yeniden çalıştırın.",
        tarih(r.BankaSon), tarih(sonBeklenen), tarih(sonBeklenen));

  r.Kapsam = sonuc.Kapsam;
  r.Saglama = sonuc.Saglama;
  r.BilinmeyenTurler = sonuc.BilinmeyenTurler;

  if (sonuc.KomisyonKopya.Adet > 0) komisyonKopyasi(r, sonuc);
  // The column view is filled only when some orders were left undecided; otherwise it stays
  // default.
  if (!sonuc.SutunBelirsiz.empty()) {
    KomisyonSutunuOzeti& o = r.KomisyonSutunu;
    o.Emirler = sonuc.SutunBelirsiz;
    o.Toplam = donustur::KomisyonToplami(sonuc.Satirlar).Tutar;
    o.Kesildi = donustur::KomisyonToplamiOkumayla(sonuc.Satirlar, donustur::SutunOkumasi::Sayilir);
    o.Yazili = donustur::KomisyonToplamiOkumayla(sonuc.Satirlar, donustur::SutunOkumasi::Sayilmaz);
    o.Beklenen = sonuc.SutunBeklenen;
  }
}

}  // namespace rapor
