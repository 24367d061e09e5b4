#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/musteri/panel.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "temel/hata.h"

namespace arayuz {

struct guncelKayit;

inline constexpr std::size_t kPanelSiniri = 20;

// The customer's pages: settings, panel, the seller's report, the comparison of the
// folder's customers, candidates and their pre-review, product profit. It owns the
// written panels.
class MusteriYolu : private SayfaCercevesi {
 public:
  // `yukleKilidi` is the lock a candidate's run shares with the month road's uploads.
  MusteriYolu(const SayfaCercevesi& cerceve, std::mutex& yukleKilidi_)
      : SayfaCercevesi(cerceve), yukleKilidi(yukleKilidi_) {}

  // GET "karsilastirma": the folder's customers side by side for one month.
  void karsilastirma(Yazici& w, const Istek& istek);
  // GET and POST "musteri-ayar": a customer's settings, one section saved per POST.
  void musteriAyari(Yazici& w, const Istek& istek);
  // The seller's A4 page of a working-folder month, and the product profit page.
  void musteriRaporu(Yazici& w, const kayitliRapor& k, std::string_view id);
  void urunler(Yazici& w, const kayitliRapor& k, std::string_view id);
  // The candidates of the folder, with the message in an error box when there is one.
  void adaylar(Yazici& w, const std::string& yol, std::string mesaj);
  // POST "aday-calistir": a candidate's last months run and stored, then its pre-review.
  void adayCalistir(Yazici& w, const Istek& istek);
  // The printable pre-review of a candidate's run.
  void onIncelemeGoster(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  // POST "musteri-paneli": writes the panel and shows what came of it; GET
  // "musteri-paneli/<id>/dosya": a kept panel's file.
  void musteriPaneli(Yazici& w, const Istek& istek);
  void panelIndir(Yazici& w, std::string_view id);

  // Writes the customer's panel of its 12 newest months into the customer's "panel"
  // folder and gives what it wrote. When no month has figures nothing is written and the
  // error is of the kind ErrPanelRakamsiz, the result still naming the months and why.
  std::pair<PanelSonucu, std::optional<temel::Hata>> MusteriPaneliYaz(const std::string& klasor,
                                                                      const std::string& musteri);

 private:
  // Held through a candidate's run; always taken before mu.
  std::mutex& yukleKilidi;

  std::mutex mu;                                                          // guards paneller
  SiraliDepo<std::shared_ptr<const PanelSonucu>> paneller{kPanelSiniri};  // written panels
};

}  // namespace arayuz
