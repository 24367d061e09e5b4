#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arayuz/musteri/panel_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "calisma/calisma.h"
#include "temel/zaman.h"

// The customer panel file and the page that reports writing it.
namespace arayuz::sablon {

struct PanelVerisi {
  std::string Musteri;
  std::span<const panelAyi> Aylar;  // newest first
  panelToplami Toplam;
  std::vector<std::string> RakamsizAylar;  // month names
  std::vector<std::string> KomisyonVarsayimAylari;
  bool KomisyonBeklenen = false;
  calisma::Marka Marka;
  std::string Logo;  // the logo's data address, or empty
  temel::Zaman Hazirlandi;
  bool OrnekAjans = false;
};

// The whole file: no script, nothing outside itself but its data image.
void musteriPaneliDosyasi(HtmlYazici& w, const PanelVerisi& v);

struct PanelSayfasi {
  std::string Klasor;
  std::string Musteri;
  std::string Hata;
  std::optional<PanelSonucu> Bos;  // no month had figures
  std::shared_ptr<const PanelSonucu> P;
  std::string Id;
};

void panelSonucu(HtmlYazici& w, const Cerceve& c, const PanelSayfasi& v);

}  // namespace arayuz::sablon
