#pragma once
// The screen gallery: every screen of the program, opened on a fixture institution with realistic
// data, offscreen, checked (Denetim.h) and, with --cikti <klasör>, pictured.
//
// Every screen registered with Ekranlar::Kaydet is in the gallery by itself, once its subsystem's
// registration function is called in GaleriEkranlari.cpp. A screen that the menus do not open by
// name (a main window, the login, a picker, a standard dialog) is added there with one line:
//
//   Galeri::Ekle({QStringLiteral("frmLogin"), [] { return new frmLogin; }});
//
// and a panel of a screen (a dialog or a tool window that a button opens) with one line too:
//
//   Galeri::PanelEkle(QStringLiteral("Form_Sabit"),
//                     Galeri::Dugme(QStringLiteral("Emekli Kesinti Oranları"), QStringLiteral("cmdEmekliKesintiOranlari")));
//
// Every tab of every tab control of a screen is pictured and checked without a line of its own.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace Galeri {

// Makes the screen (not shown). The gallery shows it, checks it and deletes it.
using Uretici = std::function<QWidget*()>;

// A panel of a screen: `ac` runs on the shown screen and opens it (a click on a button, usually).
// The gallery pictures and checks every window that appears while it runs, modal dialogs included.
struct Panel {
  QString ad;
  std::function<void(QWidget& ekran)> ac;
};

struct Ekran {
  QString ad;       // the form name ("Form_Sabit"); also the name of its pictures
  Uretici uret;
  QList<Panel> paneller;
  // Opened on a new officer's first day (GaleriVerisi.h, IlkGunVerisiniHazirla) instead of the
  // fixture institution.
  bool ilkGun = false;
};

void Ekle(Ekran ekran);
void PanelEkle(const QString& ekranAdi, Panel panel);
// The screens in the order they were added.
const QList<Ekran>& Ekranlar();

// A panel opened by a click on the button of that object name.
Panel Dugme(const QString& panelAdi, const QString& dugmeAdi);

// Fills the list: the screens registered by the subsystems and the others, and the day-one set:
// the screens a new officer meets on the first day, again, on the shipped data only, named
// "IlkGun-" and the screen's name (GaleriEkranlari.cpp).
void EkranlariTopla();

}  // namespace Galeri
