/*
 * Parses strict RFC 3339 text into a Zaman. Imlec consumes the text left to right; its flag turns
 * false at the first mismatch and stays false. That lets Rfc3339Oku run every step unchecked and
 * test once with Bitti. The fields then go to Tarih in the zone OfsetBolgesi gives.
 */
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace temel {
namespace {

// Walks a text left to right; the first mismatch spoils the rest.
class Imlec {
 public:
  explicit Imlec(std::string_view metin) : kalan_(metin) {}

  bool Tamam() const { return tamam_; }
  bool Bitti() const { return tamam_ && kalan_.empty(); }
  bool Sirada(char c) const { return tamam_ && !kalan_.empty() && kalan_[0] == c; }
  bool RakamSirada() const { return tamam_ && !kalan_.empty() && rakam(kalan_[0]); }

  void Harf(char c) {
    tamam_ = Sirada(c);
    if (tamam_) kalan_.remove_prefix(1);
  }

  // Exactly `hane` digits, their number within [enAz, enCok].
  int Sayi(std::size_t hane, int enAz, int enCok) {
    int sayi = 0;
    for (std::size_t i = 0; i < hane && tamam_; ++i) {
      tamam_ = RakamSirada();
      if (tamam_) {
        sayi = sayi * 10 + (kalan_[0] - '0');
        kalan_.remove_prefix(1);
      }
    }
    // The range is checked only after all digits are read. So "2:30" fails on the colon and "24"
    // fails on the bound.
    tamam_ = tamam_ && sayi >= enAz && sayi <= enCok;
    return sayi;
  }

  // One or more digits read as nanoseconds; digits past the ninth are dropped.
  int Kesir() {
    tamam_ = RakamSirada();
    int nano = 0;
    // carpan reaches 0 after nine digits, so later digits are consumed but add nothing.
    for (int carpan = 100'000'000; RakamSirada(); kalan_.remove_prefix(1), carpan /= 10)
      nano += (kalan_[0] - '0') * carpan;
    return nano;
  }

 private:
  static bool rakam(char c) { return c >= '0' && c <= '9'; }

  std::string_view kalan_;
  bool tamam_ = true;
};

}  // namespace

HataVeya<Zaman> Zaman::Rfc3339Oku(std::string_view metin) {
  Imlec m(metin);
  const int yil = m.Sayi(4, 0, 9999);
  m.Harf('-');
  const int ay = m.Sayi(2, 1, 12);
  m.Harf('-');
  // The real month length needs both year and month; after a failure, 31 only fills the slot.
  const int gun = m.Sayi(2, 1, m.Tamam() ? AyinGunleri(yil, ay) : 31);
  m.Harf('T');
  const int saat = m.Sayi(2, 0, 23);
  m.Harf(':');
  const int dakika = m.Sayi(2, 0, 59);
  m.Harf(':');
  const int saniye = m.Sayi(2, 0, 59);
  int nano = 0;
  if (m.Sirada('.')) {
    m.Harf('.');
    nano = m.Kesir();
  }
  int ofset = 0;
  if (m.Sirada('Z')) {
    m.Harf('Z');
  } else {
    // Anything other than Z or '-' must be '+'. "-00:00" gives offset 0 and so UTC.
    const int isaret = m.Sirada('-') ? -1 : 1;
    m.Harf(isaret < 0 ? '-' : '+');
    const int ofsetSaat = m.Sayi(2, 0, 23);
    m.Harf(':');
    ofset = isaret * (ofsetSaat * 3600 + m.Sayi(2, 0, 59) * 60);
  }
  if (!m.Bitti()) return std::unexpected(Hataf("RFC 3339 zamanı okunamadı: %q", metin));
  return Tarih(yil, ay, gun, saat, dakika, saniye, nano, OfsetBolgesi(ofset));
}

}  // namespace temel
