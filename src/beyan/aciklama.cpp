#include "beyan/hesap_ic.h"

namespace beyan {

void hesap::gecIadeleri() { gec.assign(satirlar.size(), false); }

void hesap::fark(Satir&) const {}

std::optional<Kontrol> hesap::kesintiKontrolu() const { return std::nullopt; }

std::optional<Kontrol> hesap::mahsupKontrolu() const { return std::nullopt; }

}  // namespace beyan
