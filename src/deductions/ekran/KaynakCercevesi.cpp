/*
 * Builds the payment boxes with the list of difference periods and turns their state into a
 * KaynakSecimi on request. The widgets are the only store of the choices: a change emits degisti,
 * and the listener calls secim() to get the current picture.
 */
#include "deductions/ekran/KaynakCercevesi.h"

#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "common/ekran/Komut.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"

KaynakCercevesi::KaynakCercevesi(const Donem& donem, bool ekDers, QWidget* parent)
    : QGroupBox(QStringLiteral("Maaş Seçenekleri"), parent) {
  setObjectName(QStringLiteral("fraMaasSecenekleri"));
  auto* duzen = new QVBoxLayout(this);
  auto kutu = [&](QWidget* sahip, QVBoxLayout* d, const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, sahip);
    k->setObjectName(ad);
    k->setChecked(isaretli);
    d->addWidget(k, 0, Qt::AlignLeft);
    // Connected after setChecked, so the starting tick does not emit degisti.
    connect(k, &QCheckBox::toggled, this, &KaynakCercevesi::degisti);
    return k;
  };
  Chk_Maas = kutu(this, duzen, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), true);
  Chk_Kistel = kutu(this, duzen, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"), false);
  if (ekDers) chk_EkDers = kutu(this, duzen, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"), false);
  fraFarkSecenekleri = new QGroupBox(QStringLiteral("Fark Seçenekleri"), this);
  fraFarkSecenekleri->setObjectName(QStringLiteral("fraFarkSecenekleri"));
  auto* farkDuzeni = new QVBoxLayout(fraFarkSecenekleri);
  chk_Fark = kutu(fraFarkSecenekleri, farkDuzeni, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"), false);
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fraFarkSecenekleri);
  // Room for about five rows: a font height of 16 gives at most 88 pixels.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5 + 8);
  farkDuzeni->addWidget(Cmb_Fark);
  duzen->addWidget(fraFarkSecenekleri);
  duzen->addStretch(1);
  // The list is filled before its selection signal is connected below, so filling it does not emit
  // degisti.
  Komut::Calistir(QStringLiteral("General:FarkAylariniDoldur"), [&] { genelmodule::FarkAylariniDoldur(*Cmb_Fark, donem); },
                  Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, &KaynakCercevesi::degisti);
}

Kesintiler::KaynakSecimi KaynakCercevesi::secim() const {
  Kesintiler::KaynakSecimi s;
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  // The box is null when the frame was made without extra lessons, which counts as not ticked.
  s.ekders = chk_EkDers && chk_EkDers->isChecked();
  s.fark = chk_Fark->isChecked();
  for (const QString& oge : BordroKutulari::seciliOgeler(*Cmb_Fark)) {
    // Entries that yield no positive number are dropped. The chosen periods are collected even
    // when chk_Fark is not ticked, so a reader of the result must look at fark as well.
    const int no = genelmodule::FarkAyiNo(oge);
    if (no > 0) s.farkNolari << no;
  }
  return s;
}
