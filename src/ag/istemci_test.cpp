/*
 * Implements the raw test client. Received bytes pile up in tampon_ through Al, the one receive
 * step, which is bounded by a deadline. Oku waits for a whole head and then for the body its
 * Content-Length names. It parses one answer from the front of the buffer and erases that answer's
 * bytes, so the next Oku, Kapandi or Artan sees what follows. HamIstek uses a fresh connection to
 * send, read one answer, wait for a close and keep any leftover bytes.
 */
#include "ag/istemci_test.h"

#include <algorithm>
#include <charconv>

#include "ag/http_ic.h"

namespace ag::deneme {

namespace {

using Saat = std::chrono::steady_clock;

// A deadline already passed gives a zero wait rather than a negative one.
int KalanMs(Saat::time_point son) {
  const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son - Saat::now());
  return kalan.count() < 0 ? 0 : static_cast<int>(kalan.count());
}

}  // namespace

const std::string* HamCevap::Baslik(std::string_view ad) const {
  for (const auto& [anahtar, deger] : basliklar)
    if (AsciiEsit(anahtar, ad)) return &deger;
  return nullptr;
}

// The empty optional is an error or timeout and zero is the end of the stream; kapandi_ makes
// later calls fail without touching the socket.
bool HamBaglanti::Al(Saat::time_point son) {
  if (kapandi_) return false;
  const auto n = soket_.Al(tampon_, std::chrono::milliseconds(KalanMs(son)));
  if (n == 0) kapandi_ = true;
  return n.value_or(0) > 0;
}

std::optional<HamCevap> HamBaglanti::Oku(std::chrono::milliseconds sure) {
  const auto son = Saat::now() + sure;
  std::size_t basSonu;
  while ((basSonu = tampon_.find("\r\n\r\n")) == std::string::npos)
    if (!Al(son)) return std::nullopt;
  HamCevap cevap;
  std::string_view bas = std::string_view(tampon_).substr(0, basSonu);
  const std::size_t satirSonu = bas.find("\r\n");
  const std::string_view durumSatiri = bas.substr(0, satirSonu);
  // "HTTP/1.1 200" is 12 characters with the status at 9–11; "HTTP/1.1 404 Not Found" gives 404,
  // and an unparsable status leaves 0.
  if (durumSatiri.size() < 12) return std::nullopt;
  std::from_chars(durumSatiri.data() + 9, durumSatiri.data() + 12, cevap.durum);
  if (satirSonu != std::string_view::npos) {
    bas.remove_prefix(satirSonu + 2);
    while (!bas.empty()) {
      const std::size_t satirBitis = bas.find("\r\n");
      const std::string_view satir = bas.substr(0, satirBitis);
      const std::size_t ikiNokta = satir.find(':');
      // Leading spaces are stripped from the value; trailing ones are kept.
      std::string_view deger = satir.substr(ikiNokta + 1);
      while (deger.starts_with(' ')) deger.remove_prefix(1);
      cevap.basliklar.emplace_back(satir.substr(0, ikiNokta), deger);
      if (satirBitis == std::string_view::npos) break;
      bas.remove_prefix(satirBitis + 2);
    }
  }
  std::size_t uzunluk = 0;
  // An absent or unparsable Content-Length leaves 0, so the answer ends at its head.
  if (const std::string* u = cevap.Baslik("Content-Length"))
    std::from_chars(u->data(), u->data() + u->size(), uzunluk);
  // Head, the 4-byte blank line and the body must all be buffered: a head ending at 50 with length
  // 10 needs 64 bytes.
  while (tampon_.size() < basSonu + 4 + uzunluk)
    if (!Al(son)) return std::nullopt;
  cevap.govde = tampon_.substr(basSonu + 4, uzunluk);
  // Bytes after this answer stay for the next Oku or for Artan.
  tampon_.erase(0, basSonu + 4 + uzunluk);
  return cevap;
}

bool HamBaglanti::Kapandi(std::chrono::milliseconds sure) {
  const auto son = Saat::now() + sure;
  // Each successful receive only appends to the buffer; the loop ends on close, error or deadline.
  while (Al(son)) {
  }
  return kapandi_;
}

bool HamBaglanti::Tekrarla(std::string_view blok, std::uint64_t boy) {
  // An empty block can fill nothing, so it succeeds only when no bytes were asked for.
  if (blok.empty()) return boy == 0;
  while (boy > 0) {
    // Example: a 4-byte block and boy 10 send 4, 4, then 2.
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(boy, blok.size()));
    if (!Gonder(blok.substr(0, n))) return false;
    boy -= n;
  }
  return true;
}

HamSonuc HamIstek(int port, std::string_view baytlar) { return HamIstek(port, baytlar, "", 0, ""); }

HamSonuc HamIstek(int port, std::string_view bas, std::string_view blok, std::uint64_t dolgu,
                  std::string_view son) {
  HamBaglanti b(port);
  HamSonuc sonuc;
  if (!b.Bagli()) return sonuc;
  // Sending stops at the first failure, but the answer is still read: a server that answered on
  // the head alone and stopped taking bytes has its answer kept.
  if (b.Gonder(bas) && b.Tekrarla(blok, dolgu)) b.Gonder(son);
  sonuc.cevap = b.Oku();
  // Kapandi runs after Oku, so bytes past the first answer end up in artan.
  sonuc.kapandi = b.Kapandi();
  sonuc.artan = b.Artan();
  return sonuc;
}

}  // namespace ag::deneme
