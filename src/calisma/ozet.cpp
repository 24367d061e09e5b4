/*
 * Reads, writes and compares the per-month summary file kept under each customer's month folder,
 * and derives dispute figures from a summary's four classes. Reading goes stat, type and size
 * check, bounded read, JSON parse, exact version check, then ozetCoz. A version mismatch returns
 * an error wrapping EskiSurumHatasi; any other fault returns a plain "okunamadı" message. OzetIzi
 * hashes the stored bytes so that OzetYazildi can tell whether the file changed since an earlier
 * hash. ayniListe and AyniRakamlar let a caller tell a changed file list from changed figures.
 */
#include "calisma/ozet.h"

#include <algorithm>
#include <utility>

#include "calisma/klasor.h"
#include "calisma/ozet_ic.h"
#include "temel/bicim.h"
#include "temel/json.h"
#include "temel/ozet.h"
#include "temel/sayi.h"

namespace calisma {

namespace {

// The path is relative to the Klasor root: kMusteriler/customer/month/kOzetDosyasi.
std::string ozetYolu(std::string_view musteri, std::string_view ay) {
  return temel::Bicimle("%s/%s/%s/%s", kMusteriler, musteri, ay, kOzetDosyasi);
}

// The size is checked for being non-negative before the unsigned cast, so a negative size cannot
// wrap past the 16 MiB limit.
bool okunabilir(const sistem::Bilgi& bilgi) {
  return bilgi.Tur == sistem::Tur::Dosya && bilgi.Boyut >= 0 &&
         static_cast<std::uint64_t>(bilgi.Boyut) <= kOzetSiniri;
}

}  // namespace

// Worked example: no-counterpart count 5 minus 2 after the bank statement gives 3, plus 4
// short-paid gives 7. If BankaSonrasi exceeds the fourth class, that part is clamped to 0. Any
// class count other than four gives 0.
std::int64_t Ozet::ItirazOdemesi() const {
  if (Siniflar.size() != 4) return 0;
  std::int64_t karsiligiYok = Siniflar[3].Adet;
  if (BankaSonrasi) karsiligiYok = temel::SarmalCikar(karsiligiYok, BankaSonrasi->Adet);
  return temel::SarmalTopla(std::max<std::int64_t>(karsiligiYok, 0), Siniflar[1].Adet);
}

// Findings alone are enough. Otherwise there must be payments to dispute.
bool Ozet::ItirazVar() const {
  if (BulguSayisi > 0) return true;
  return Siniflar.size() == 4 && ItirazOdemesi() > 0;
}

// Worked example: short-paid 1500 plus no-counterpart 4000 plus audit 500, minus 1000 after the
// statement, gives 5000 kuruş. Any missing part, or a month that is not "tamam", gives nullopt.
std::optional<std::int64_t> Ozet::SorulacakKurus() const {
  if (Durum != kDurumTamam || Siniflar.size() != 4 || !Siniflar[1].TutarKurus ||
      !Siniflar[3].TutarKurus || !DenetimTutarKurus || !BankaSonrasi || !BankaSonrasi->TutarKurus)
    return std::nullopt;
  const std::int64_t toplam = temel::SarmalTopla(
      temel::SarmalTopla(*Siniflar[1].TutarKurus, *Siniflar[3].TutarKurus), *DenetimTutarKurus);
  return temel::SarmalCikar(toplam, *BankaSonrasi->TutarKurus);
}

// Counts are always summed, but only known amounts are added. For amounts 100, none and 200, Tutar
// is 300 and Tam is false.
Ozet::Kalan Ozet::AcikKalan() const {
  Kalan k;
  bool hepsiTutarli = true;
  for (const OzetSinif& s : Siniflar) {
    k.Adet = temel::SarmalTopla(k.Adet, s.Adet);
    if (s.TutarKurus)
      k.Tutar = temel::SarmalTopla(k.Tutar, *s.TutarKurus);
    else
      hepsiTutarli = false;
  }
  k.Tam = Durum == kDurumTamam && Siniflar.size() == 4 && hepsiTutarli;
  return k;
}

// An empty taban means the root is already the customer's folder, as in OzetlerOku. Error texts
// name customer and month, not the root-relative path.
temel::HataVeya<Ozet> ozetOku(const sistem::Kok& kok, std::string_view taban,
                              std::string_view musteri, std::string_view ay) {
  const std::string yol = taban.empty() ? temel::Bicimle("%s/%s", ay, kOzetDosyasi)
                                        : temel::Bicimle("%s/%s/%s", taban, ay, kOzetDosyasi);
  TEMEL_ATA(const sistem::Bilgi bilgi, kok.Bilgi(yol));
  if (!okunabilir(bilgi))
    return std::unexpected(
        temel::Hataf("%s/%s/%s okunamadı: bir dosya değil, bir bağlantı ya da çok büyük", musteri,
                     ay, kOzetDosyasi));
  TEMEL_ATA(const std::string baytlar, dosyaOku(kok, yol, bilgi, kOzetSiniri));

  // Every parse or shape failure collapses into this one message.
  const auto bozuk = [&] {
    return std::unexpected(temel::Hataf("%s/%s/%s okunamadı", musteri, ay, kOzetDosyasi));
  };
  const auto kokDeger = temel::JsonOku(baytlar);
  if (!kokDeger) return bozuk();
  const auto nesne = kokDeger->Nesne();
  if (!nesne) return bozuk();
  const auto surum = nesne->Tamsayi("surum");
  if (!surum) return bozuk();
  // Any other version, older or newer, is wrapped with %w so callers can recognise
  // EskiSurumHatasi.
  if (*surum != kOzetSurumu)
    return std::unexpected(
        temel::Hataf("%s/%s/%s: %w", musteri, ay, kOzetDosyasi,
                     temel::Hata(std::string(EskiSurumHatasi.ad), EskiSurumHatasi)));
  auto ozet = ozetCoz(*nesne);
  if (!ozet) return bozuk();
  return ozet;
}

// The zero time maps to "", so an unset time matches an empty stored Degisim in ayniListe.
std::string degisimMetni(const temel::Zaman& zaman) {
  if (zaman.SifirMi()) return "";
  return zaman.Utc().Rfc3339();
}

// AltKlasor takes the scanned party folder. Sayfa, Satir and SHA256 stay empty until a run fills
// them through the other overload.
OzetDosya OzetDosyasiOf(const Dosya& dosya) {
  OzetDosya d;
  d.Tur = dosya.Tur;
  d.Ad = dosya.Ad;
  d.Taraf = dosya.Taraf;
  d.AltKlasor = dosya.Taraf;
  d.Boyut = dosya.Boyut;
  d.Degisim = degisimMetni(dosya.Degisim);
  return d;
}

// Starting from the scanned entry keeps AltKlasor, Boyut and Degisim. Kind, name and party are
// then replaced with what the run used.
OzetDosya OzetDosyasiOf(uygula::Tur tur, std::string ad, std::string taraf, std::string sayfa,
                        std::int64_t satir, std::string sha256, const Dosya& klasordeki) {
  OzetDosya d = OzetDosyasiOf(klasordeki);
  d.Tur = tur;
  d.Ad = std::move(ad);
  d.Taraf = std::move(taraf);
  d.Sayfa = std::move(sayfa);
  d.Satir = satir;
  d.SHA256 = std::move(sha256);
  return d;
}

// FarkKurus is set only when the item has a difference, so a real zero difference is still kept as
// present.
OzetKalem ozetKalemi(const rapor::Kalem& kalem) {
  OzetKalem k;
  k.Tur = kalem.Tur;
  k.Kaynak = kalem.Kaynak;
  k.KarsiTaraf = kalem.KarsiTaraf;
  k.Ref = kalem.Ref;
  k.Tarih = kalem.Tarih.Bicimle("2006-01-02");
  k.TutarKurus = kalem.Tutar;
  if (kalem.FarkVar) k.FarkKurus = kalem.Fark;
  k.Not = kalem.Not;
  k.Yer = kalem.Yer;
  return k;
}

// std::ranges::equal also requires equal lengths, so an added, removed or reordered file makes the
// lists differ. Sayfa, Satir and SHA256 are not compared.
bool ayniListe(const std::vector<OzetDosya>& kayitli, const std::vector<Dosya>& taranan) {
  return std::ranges::equal(kayitli, taranan, [](const OzetDosya& k, const Dosya& t) {
    return k.Tur == t.Tur && k.Ad == t.Ad && k.AltKlasor == t.Taraf && k.Boyut == t.Boyut &&
           k.Degisim == degisimMetni(t.Degisim);
  });
}

bool DosyalarAyni(const Ozet& ozet, const Ay& ay) { return ayniListe(ozet.Dosyalar, ay.Dosyalar); }

// Only figure fields are copied into a fresh Ozet. Time, files, errors, profile, notes and trails
// stay at their defaults, and the two one-line JSON texts are compared. Because present optionals
// are written even when 0, a present 0 differs from an absent amount.
bool AyniRakamlar(const Ozet& a, const Ozet& b) {
  const auto rakamlar = [](const Ozet& o) {
    Ozet r;
    r.Durum = o.Durum;
    r.Toplamlar = o.Toplamlar;
    r.BeklenenSayisi = o.BeklenenSayisi;
    r.BankaSayisi = o.BankaSayisi;
    r.AcikKalemSayisi = o.AcikKalemSayisi;
    r.AcikKalemler = o.AcikKalemler;
    r.Siniflar = o.Siniflar;
    r.BankaGrubu = o.BankaGrubu;
    r.BankaSonrasi = o.BankaSonrasi;
    r.Saglama = o.Saglama;
    r.BulguSayisi = o.BulguSayisi;
    r.AyriSayisi = o.AyriSayisi;
    r.Bulgular = o.Bulgular;
    r.DenetimTutarKurus = o.DenetimTutarKurus;
    r.KomisyonKurus = o.KomisyonKurus;
    r.KomisyonVarsayim = o.KomisyonVarsayim;
    r.Barkodlar = o.Barkodlar;
    return ozetJson(r, true);
  };
  return rakamlar(a) == rakamlar(b);
}

temel::Durum Klasor::ozetYaz(const Ozet& ozet) const {
  return yaz(ozetYolu(ozet.Musteri, ozet.Ay), ozetJson(ozet, false));
}

temel::HataVeya<Ozet> Klasor::OzetOku(std::string_view musteri, std::string_view ay) const {
  return ozetOku(kok_, temel::Bicimle("%s/%s", kMusteriler, musteri), musteri, ay);
}

// The customer subroot is opened once. If that fails, every month gets that error. Months without
// OzetVar get a sistem::Yok error without reading. A repeated month overwrites the earlier entry.
std::map<std::string, OzetSonucu> Klasor::OzetlerOku(std::string_view musteri,
                                                     const std::vector<Ay>& aylar) const {
  std::map<std::string, OzetSonucu> sonuc;
  auto musteriKoku = kok_.AltKok(temel::Bicimle("%s/%s", kMusteriler, musteri));
  for (const Ay& ay : aylar) {
    OzetSonucu s;
    if (!musteriKoku) {
      s.Hata = musteriKoku.error();
    } else if (!ay.OzetVar) {
      s.Hata =
          temel::Hata(temel::Bicimle("%s/%s/%s yok", musteri, ay.Ay, kOzetDosyasi), sistem::Yok);
    } else if (auto ozet = ozetOku(*musteriKoku, "", musteri, ay.Ay)) {
      s.Ozet = std::move(*ozet);
    } else {
      s.Hata = std::move(ozet).error();
    }
    sonuc.insert_or_assign(ay.Ay, std::move(s));
  }
  // The result of closing is ignored; the results are already gathered.
  if (musteriKoku) (void)musteriKoku->Kapat();
  return sonuc;
}

// Returns "yok" when the file is missing or is not a readable file, "" on any other failure, and
// otherwise the hex SHA-256 of its bytes.
std::string Klasor::OzetIzi(std::string_view musteri, std::string_view ay) const {
  const std::string yol = ozetYolu(musteri, ay);
  const auto bilgi = kok_.Bilgi(yol);
  if (!bilgi) return bilgi.error().Mi(sistem::Yok) ? "yok" : "";
  if (!okunabilir(*bilgi)) return "yok";
  const auto baytlar = dosyaOku(kok_, yol, *bilgi, kOzetSiniri);
  if (!baytlar) return "";
  return temel::Sha256Hex(*baytlar);
}

// Worked example: an empty kalan gives false, a deleted file gives "yok" and so false, and a
// rewritten file with a new hash gives true.
bool Klasor::OzetYazildi(std::string_view musteri, std::string_view ay,
                         std::string_view kalan) const {
  if (kalan.empty()) return false;
  const std::string iz = OzetIzi(musteri, ay);
  return !iz.empty() && iz != "yok" && iz != kalan;
}

// Months whose summary fails to read are skipped without an error. The result is sorted and
// duplicates are removed.
std::vector<std::string> Klasor::Barkodlar(std::string_view musteri) const {
  std::vector<std::string> barkodlar;
  for (const Ay& ay : musteriTara(kMusteriler, musteri).Aylar)
    if (auto ozet = OzetOku(musteri, ay.Ay))
      barkodlar.insert(barkodlar.end(), std::make_move_iterator(ozet->Barkodlar.begin()),
                       std::make_move_iterator(ozet->Barkodlar.end()));
  std::ranges::sort(barkodlar);
  barkodlar.erase(std::unique(barkodlar.begin(), barkodlar.end()), barkodlar.end());
  return barkodlar;
}

}  // namespace calisma
