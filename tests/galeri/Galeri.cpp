/*
 * Keeps the gallery's screens in one static list and fills it by name: a second Ekle of a name
 * replaces the factory and adds its panels to the entry already there, so the order is that of
 * first mention.
 */
#include "galeri/Galeri.h"

#include <QAbstractButton>
#include <QWidget>

namespace Galeri {

namespace {

QList<Ekran>& liste() {
  static QList<Ekran> l;
  return l;
}

}  // namespace

void Ekle(Ekran ekran) {
  for (Ekran& e : liste())
    if (e.ad == ekran.ad) {
      e.uret = std::move(ekran.uret);
      e.paneller += ekran.paneller;
      return;
    }
  liste().append(std::move(ekran));
}

void PanelEkle(const QString& ekranAdi, Panel panel) {
  for (Ekran& e : liste())
    if (e.ad == ekranAdi) {
      e.paneller.append(std::move(panel));
      return;
    }
  // No factory yet; a later Ekle of this name supplies it.
  liste().append({ekranAdi, {}, {std::move(panel)}});
}

const QList<Ekran>& Ekranlar() { return liste(); }

Panel Dugme(const QString& panelAdi, const QString& dugmeAdi) {
  return {panelAdi, [dugmeAdi](QWidget& ekran) {
            auto* dugme = ekran.findChild<QAbstractButton*>(dugmeAdi);
            if (!dugme) throw std::runtime_error("düğme yok: " + dugmeAdi.toStdString());
            dugme->click();
          }};
}

}  // namespace Galeri
