#include "deductions/ekran/MaasSecenekKutulari.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/ekran/MotorListeKutulari.h"
#include "extralessons/EkDersKaydi.h"
#include "payrolls/ekran/BordroKutulari.h"

MaasSecenekKutulari::MaasSecenekKutulari(QWidget* sahip, const Donem& donem, Kesintiler::MaasSecenekleri& hedef,
                                         const Kutular& kutular, std::function<void()> ekdersDegisti)
    : QObject(sahip), hedef_(&hedef), aktifAy_(donem.Ay), ekdersDegisti_(std::move(ekdersDegisti)) {
  auto cerceve = [&](const QString& ad, const QString& baslik) {
    auto* c = new QGroupBox(baslik, sahip);
    c->setObjectName(ad);
    new QVBoxLayout(c);
    return c;
  };
  auto kutu = [&](QGroupBox* c, const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, c);
    k->setObjectName(ad);
    k->setChecked(isaretli);
    static_cast<QVBoxLayout*>(c->layout())->addWidget(k, 0, Qt::AlignLeft);
    connect(k, &QCheckBox::toggled, this, [this] { oku(); });
    return k;
  };

  maas_ = cerceve(QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  if (kutular.egitim)
    Chk_EOdenegi = kutu(maas_, QStringLiteral("Chk_EOdenegi"), QStringLiteral("Eğitim Ödeneği Dahil"), hedef.egitimOdenegi);
  if (kutular.terfi)
    chk_Terfi = kutu(maas_, QStringLiteral("chk_Terfi"), QStringLiteral("Terfi Maaş Dahil"), hedef.terfi);
  if (kutular.ekders) chk_EkDers = kutu(maas_, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"), hedef.ekders);
  if (!kutular.kistelYazisi.isEmpty())
    Chk_Kistel = kutu(maas_, QStringLiteral("Chk_Kistel"), kutular.kistelYazisi, hedef.kistel);
  if (kutular.maas) Chk_Maas = kutu(maas_, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), hedef.maas);
  static_cast<QVBoxLayout*>(maas_->layout())->addStretch(1);

  if (kutular.fark) {
    farkCercevesi_ = cerceve(QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
    chk_Fark = kutu(farkCercevesi_, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"), hedef.fark);
    Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), farkCercevesi_);
    Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 6);
    farkCercevesi_->layout()->addWidget(Cmb_Fark);
    genelmodule::FarkAylariniDoldur(*Cmb_Fark, donem);
    BordroKutulari::genisligiAyarla(*Cmb_Fark);
    connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { oku(); });
  }

  if (kutular.ekders) {
    FRA_AY_SECIMI = cerceve(QStringLiteral("FRA_AY_SECIMI"), QStringLiteral("Ek Ders Ayı"));
    const Kesintiler::EkDersAyBolumu bolum = Kesintiler::EkDersAyBolumuOku(donem);
    ayriAyri_ = bolum.goster;
    const QString yazilar[3] = {bolum.secenek0, bolum.secenek1, Kesintiler::EkDersAyBolumu::kTumu};
    for (int i = 0; i < 3; ++i) {
      auto* s = new QRadioButton(yazilar[i], FRA_AY_SECIMI);
      s->setObjectName(QStringLiteral("OPT_ISLEM_AYI_%1").arg(i));
      s->setChecked(i == 0);
      static_cast<QVBoxLayout*>(FRA_AY_SECIMI->layout())->addWidget(s, 0, Qt::AlignLeft);
      OPT_ISLEM_AYI[size_t(i)] = s;
      connect(s, &QRadioButton::clicked, this, [this, i] {
        hedef_->ekdersSecimi = Kesintiler::EkDersSecenegi(aktifAy_, i, ayriAyri_);
        if (ekdersDegisti_) ekdersDegisti_();
      });
    }
    FRA_AY_SECIMI->setVisible(bolum.goster);
    hedef.ekdersSecimi = bolum.secim;
  }
  oku();
}

QList<QWidget*> MaasSecenekKutulari::cerceveler() const {
  QList<QWidget*> l{maas_};
  if (farkCercevesi_) l << farkCercevesi_;
  if (FRA_AY_SECIMI) l << FRA_AY_SECIMI;
  return l;
}

void MaasSecenekKutulari::oku() {
  Kesintiler::MaasSecenekleri& s = *hedef_;
  s.maas = Chk_Maas && Chk_Maas->isChecked();
  s.kistel = Chk_Kistel && Chk_Kistel->isChecked();
  s.terfi = chk_Terfi && chk_Terfi->isChecked();
  s.ekders = chk_EkDers && chk_EkDers->isChecked();
  s.egitimOdenegi = Chk_EOdenegi && Chk_EOdenegi->isChecked();
  s.fark = chk_Fark && chk_Fark->isChecked();
  s.farkNolari = Cmb_Fark ? Kesintiler::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark)) : QList<int>{};
}

void MaasSecenekKutulari::sadeMenuVarsayilanlari() {
  if (Chk_Maas) Chk_Maas->setChecked(false);
  if (chk_EkDers) chk_EkDers->setChecked(true);
  oku();
}
