#pragma once
// The five shortcut labels of the menu-tree window, kept per user in BORDRO.INI of the program
// folder, section "KISAYOL": "<user>_Caption_<i>" holds the caption and "<user>_KEY_<i>" the tag
// (the tree number the entry was dragged from; "." after a deletion; empty when never set), each
// written with one trailing blank and read back trimmed.
//
// The tag is kept for the file's sake only: a shortcut opens its item with the rights of that
// item (Haklar::KisayolHaklari), never with anything the file says.

#include <QString>
#include <array>

namespace Kabuk {

inline constexpr int kKisayolSayisi = 5;

struct Kisayol {
  QString baslik;  // the menu text
  QString etiket;  // the tree number as text, "." or empty
  // True when the caption or the tag is empty: a click then explains how to fill the label.
  bool bos() const { return baslik.trimmed().isEmpty() || etiket.trimmed().isEmpty(); }
  // True when the label offers the pop-up "Kisayol" (a tag neither empty nor ".").
  bool silinebilir() const { return !etiket.isEmpty() && etiket != QLatin1String("."); }
};
using Kisayollar = std::array<Kisayol, kKisayolSayisi>;

// <ProgramYolu>/BORDRO.INI.
QString KisayolDosyasi();

// The user's shortcuts. When every tag read is empty (a user who never set one), the first
// label is "Personel Bilgi Girişi" with tag "1"; deleted shortcuts ("." tags) stay deleted.
Kisayollar KisayollariOku(const QString& dosya, const QString& kullanici);
// Writes both keys of every label for the user.
void KisayollariYaz(const QString& dosya, const QString& kullanici, const Kisayollar& kisayollar);

}  // namespace Kabuk
