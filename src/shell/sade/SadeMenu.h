#pragma once
// The items of the tabbed main window ANA_FORM: its four tabs, the items on each, the screen each
// item opens with the values set on it, and the month conditions. Plain data and rules, no widgets.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "shell/EkranKaydi.h"

struct Durum;

namespace SadeMenu {

// When an item may run at all, by the active month.
enum class AyKosulu {
  Her,        // always
  Aralik,     // only in December (the year-end transfer)
  AralikOncesi  // in the months before December only (the month-end transfer: never in December
                // nor in a difference period, which has no next month to carry into)
};

struct Sekme {
  int indeks;      // LBL_MENU / FRA_MENU index
  QString baslik;
};

struct Oge {
  int indeks;             // the item's number: the dispatcher's argument
  int sekme;              // the tab whose panel holds it
  QString baslik;         // the caption, also the key of the rights lookup
  QString formAdi;        // the screen it opens (Ekranlar registry)
  QString acilanFormAdi;  // AcilanFormAdi set for it; the form's name unless the item says otherwise
  AyKosulu kosul = AyKosulu::Her;
  QVariantMap ozellikler;  // fixed values the item sets on the form (the travel allowance's mode, ...)
};

// The four tabs in their order: 0 "Sabit Bilgiler", 1 "Personel Bilgileri", 3 "Ek Ders
// İşlemleri", 10 "Özel Servis Programları".
const QList<Sekme>& Sekmeler();
// Tab selected after the window's load: "Ek Ders İşlemleri".
inline constexpr int kAcilisSekmesi = 3;
// Every item, tab by tab, in the order the panels show them.
const QList<Oge>& Ogeler();
const Oge* OgeBul(int indeks);
bool AyKosuluSagliyor(AyKosulu kosul, int aktifAy);

// The screen request of item `indeks` for the working period in `d`: form name, the values the
// item sets on it (read from the working period at this moment) and AcilanFormAdi in
// haklar.acilanFormAdi (rights not yet looked up). std::nullopt for an unknown item and for an
// item whose month condition does not hold.
std::optional<EkranIstegi> OgeIstegi(int indeks, const Durum& d);

}  // namespace SadeMenu
