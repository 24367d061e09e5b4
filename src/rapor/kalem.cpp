/*
 * Turns one engine discrepancy about a single row into a report item. kalemOf looks up the row in
 * the SatirTablosu, sets the item's type and signed difference, and writes its note. The note
 * comes from the timing partner, or from the nearest unused rows of the other side. Same-amount
 * unidentified bank entries and the end of the bank statement can add to it. Everything kalemOf
 * reads comes from the KalemBaglami that olustur builds once for all discrepancies.
 */
#include <fmt/format.h>

#include "donustur/donustur.h"
#include "matching/matching.h"
#include "rapor/adlar.h"
#include "rapor/olustur_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace rapor {
namespace {

using classification::Discrepancy;

// A payout dated this close to the last bank movement may have arrived after it.
constexpr int kBankaSonrasiGun = 3;
// A same-amount entry this many days before the payout, without its reference, was
// probably another payment.
constexpr std::int64_t kErkenGun = 3;

// Joins note parts with "; ", with no separator before the first part.
void notEkle(std::string& metin, std::string_view parca) {
  if (!metin.empty()) metin += "; ";
  metin += parca;
}

// The note of a late pair: where the other side's money is, and how many days apart.
std::string zamanlamaNotu(const satir& s, const satir& p) {
  // gunFarki is never negative, so the direction is worded separately in yon.
  const std::int64_t gun = gunFarki(p.tarih, s.tarih);
  const bool beklenen = beklenenMi(s);
  // For an expected s, "önce" means the bank money came before the payout date. For a bank s, it
  // means the expected row is dated on or after s.
  const bool once = beklenen ? p.tarih < s.tarih : !(p.tarih < s.tarih);
  const std::string_view yon = once ? "önce" : "sonra";
  const bool uyusur = matching::RefsAgree(*s.tx, *p.tx);
  if (beklenen) {
    if (!uyusur)
      return temel::Bicimle("aynı tutar bankada %s tarihinde görüldü, %d gün %s", tarih(p.tarih),
                            gun, yon);
    if (p.tarih < s.tarih)
      return temel::Bicimle("aynı tutar bankaya %s tarihinde yattı, beklenenden %d gün önce",
                            tarih(p.tarih), gun);
    // Example: payout on 10.10, money on 13.10 with agreeing references gives "3 gün gecikme".
    return temel::Bicimle("aynı tutar bankaya %s tarihinde yattı, %d gün gecikme", tarih(p.tarih),
                          gun);
  }
  if (uyusur)
    return temel::Bicimle("ekstredeki %s (%s) %d gün %s yatmış", odemeAdi(p.tx->ExternalRef, ""),
                          tarih(p.tarih), gun, s.tarih < p.tarih ? "önce" : "sonra");
  return temel::Bicimle("ekstredeki %s (%s) aynı tutar, %d gün %s",
                        odemeAdi(p.tx->ExternalRef, "yle"), tarih(p.tarih), gun, yon);
}

// The bank row's amount minus the expected row's, whichever of the two is s.
std::int64_t bankaEksiBeklenen(const satir& s, const satir& c) {
  // Example: bank 100,00 TL against expected 120,00 TL gives -20,00 TL, whichever of the two rows
  // is s.
  return bankaMi(s) ? temel::SarmalCikar(s.k, c.k) : temel::SarmalCikar(c.k, s.k);
}

// The note naming the nearest rows of the other side; adayVar when it names one for an
// expected row.
std::string adayNotu(const Discrepancy& d, const satir& s, const KalemBaglami& b, bool& adayVar) {
  // Candidates are always taken from the side opposite s.
  const AdayDizini& dizin = bankaMi(s) ? b.beklenenler : b.bankalar;
  const std::vector<const satir*> adaylar = enYakinlar(dizin, s);
  std::vector<std::string> satirlar;
  for (const satir* c : adaylar)
    satirlar.push_back(temel::Bicimle("%s %s %s (%s), fark %s", kaynakAdiOf(c->tx->Source.value),
                                      refYaz(c->tx->ExternalRef), donustur::TL(c->k),
                                      tarih(c->tarih), donustur::TL(bankaEksiBeklenen(s, *c))));
  if (d.Type == classification::Missing) {
    for (const satir* c : adaylar) {
      const std::int64_t gun = gunFarki(c->tarih, s.tarih);
      // Example: a payout on 10.10 and an unreferenced entry of the same amount on 05.10 are 5
      // days apart, which is more than kErkenGun. The warning is added, and only for the first
      // such entry.
      if (c->k == s.k && c->tarih < s.tarih && gun > kErkenGun &&
          !matching::RefsAgree(*c->tx, *s.tx)) {
        satirlar.push_back(temel::Bicimle(
            "aynı tutardaki giriş ödemenin tarihinden %d gün önce ve referans taşımıyor: bu "
            "ödemenin parası sayılmadı, banka satırından kontrol edin",
            gun));
        break;
      }
    }
  }
  std::string metin;
  if (!satirlar.empty()) {
    metin = fmt::format("{}", fmt::join(satirlar, "; "));
    // adayVar is set only for an expected row, and it later stops the end-of-statement remark.
    adayVar = beklenenMi(s);
  } else if (beklenenMi(s)) {
    metin = "±10 gün içinde aynı karşı taraftan banka hareketi yok";
  } else if (s.k < 0) {
    metin =
        "giden ödeme (borç): tahsilat değil, pazar yerine ya da ödeme kuruluşuna yapılan bir "
        "ödeme ya da kesinti olabilir";
  } else {
    metin = "±10 gün içinde bu karşı taraf için beklenen ödeme yok";
  }
  // The commission remark applies only to an expected row whose expected amount was computed from
  // the lines.
  if (d.Type != classification::Commission || !beklenenMi(s)) return metin;
  const donustur::Beklenen* bek = beklenenOf(b.sonuc, s.tx->ID);
  if (bek == nullptr || !bek->Satirlardan) return metin;
  if (!bek->KomisyonSatiriVar)
    metin +=
        "; beklenen tutar ödeme satırı olmadan satırlardan hesaplandı ve satırlarda komisyon yok: "
        "fark komisyon olabilir";
  else if (bek->KomisyonSatirlari == 0)
    metin +=
        "; beklenen tutar ödeme satırı olmadan satırlardan hesaplandı; komisyon satırlarının "
        "toplamı 0,00 TL (borç ve alacak birbirini götürüyor, 3. bölümde): fark komisyon olabilir";
  else
    metin += temel::Bicimle(
        "; beklenen tutar ödeme satırı olmadan satırlardan hesaplandı; komisyon satırları (toplam "
        "%s TL, 3. bölümde) bu hesapta",
        donustur::TL(bek->KomisyonSatirlari));
  return metin;
}

}  // namespace

// Returns nothing for a finding with no row, or with a row the table lacks.
std::optional<Kalem> kalemOf(const Discrepancy& d, const KalemBaglami& b) {
  if (!d.TxID) return std::nullopt;
  const satir* sp = b.tablo.bul(*d.TxID);
  if (sp == nullptr) return std::nullopt;
  const satir& s = *sp;
  Kalem k;
  k.Tur = turAdiOf(d.Type);
  k.Fark = d.DeltaKurus;
  // Negated, so a DeltaKurus of 500 gives a Fark of -500 for these two types. FarkVar is still
  // taken from the original delta.
  if (d.Type == classification::Commission || d.Type == classification::Partial)
    k.Fark = temel::SarmalCikar(0, d.DeltaKurus);
  k.FarkVar = d.DeltaKurus != 0;
  if (d.Type == classification::Ambiguous) {
    const auto it = b.adaylar.find(s.tx->ID);
    // An ambiguous row with exactly one engine rival of a different amount becomes a
    // single-candidate item. Its difference is then the bank amount minus the expected amount.
    if (it != b.adaylar.end() && it->second.size() == 1) {
      const satir* c = b.tablo.bul(it->second.front());
      if (c != nullptr && c->k != s.k) {
        k.Tur = TurTekAday;
        k.FarkVar = true;
        k.Fark = bankaEksiBeklenen(s, *c);
      }
    }
  }

  bool adayVar = false;
  if (d.Type == classification::Timing) {
    // A timing item gets no note when the partner is unknown or missing from the table.
    if (d.PartnerID)
      if (const satir* p = b.tablo.bul(*d.PartnerID)) k.Not = zamanlamaNotu(s, *p);
  } else if (d.Type == classification::Missing || d.Type == classification::Unknown ||
             d.Type == classification::Ambiguous || d.Type == classification::Commission) {
    k.Not = adayNotu(d, s, b, adayVar);
  }

  const bool eksik = d.Type == classification::Missing && beklenenMi(s);
  if (eksik) {
    // Each same-amount unidentified entry found is appended to the note and counts as a candidate.
    for (const donustur::BankaSatiri* t : tanimsiz(b.tanimsizlar, s)) {
      notEkle(k.Not,
              temel::Bicimle(
                  "bankada aynı tutarda bir giriş var ama satırında aranan kelimeler geçmiyor: %s "
                  "(%s)",
                  t->Yer, tarih(t->Tarih)));
      adayVar = true;
    }
  }
  const temel::Zaman& son = b.sonuc.BankaSon;
  // Example: with the last bank movement on 31.10, a payout on 28.10 is flagged and one on 27.10
  // is not. This applies only when nothing was named for it and the statement end is known.
  if (eksik && !adayVar && !son.SifirMi() &&
      !(s.tx->OccurredAt < son.TarihEkle(0, 0, -kBankaSonrasiGun))) {
    k.BankaSonrasi = true;
    notEkle(k.Not, temel::Bicimle("son banka hareketi %s tarihli, ödeme sonraki döneme düşmüş "
                                  "olabilir",
                                  tarih(son)));
  }
  // A bank reference that no expected row carries gets a remark.
  if (bankaMi(s) && !s.tx->ExternalRef.empty() && !b.pspRefler.contains(s.tx->ExternalRef))
    notEkle(k.Not, "bu referans ekstrede yok, önceki döneme ait olabilir");
  if (bankaMi(s)) {
    // The file position is set only when the row's ID lies within the result's bank list.
    if (const donustur::BankaSatiri* bs = bankaSatiriOf(b.sonuc, s.tx->ID)) {
      k.Yer = bs->Yer;
      k.Hesap = bs->Dosya;
    }
  }
  k.Kaynak = kaynakAdiOf(s.tx->Source.value);
  k.KarsiTaraf = s.tx->CounterpartyRef;
  k.Ref = refYaz(s.tx->ExternalRef);
  k.Tarih = s.tx->OccurredAt;
  k.Tutar = s.k;
  return k;
}

}  // namespace rapor
