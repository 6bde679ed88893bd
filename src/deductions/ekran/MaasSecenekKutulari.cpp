#include "deductions/ekran/MaasSecenekKutulari.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ekran/Komut.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"

MaasSecenekKutulari::MaasSecenekKutulari(QWidget* sahip, const Donem& donem, Kesintiler::KaynakSecimi& hedef,
                                         const Kutular& kutular, std::function<void()> ekdersDegisti)
    : QObject(sahip),
      hedef_(&hedef),
      aktifAy_(donem.Ay),
      tekCerceve_(kutular.tekCerceve),
      ekdersDegisti_(std::move(ekdersDegisti)) {
  auto cerceve = [&](QWidget* ust, const QString& ad, const QString& baslik) {
    auto* c = new QGroupBox(baslik, ust);
    c->setObjectName(ad);
    new QVBoxLayout(c);
    return c;
  };
  auto ekle = [](QGroupBox* c, QWidget* w) { static_cast<QVBoxLayout*>(c->layout())->addWidget(w, 0, Qt::AlignLeft); };
  auto kutu = [&](QGroupBox* c, const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, c);
    k->setObjectName(ad);
    k->setChecked(isaretli);
    ekle(c, k);
    connect(k, &QCheckBox::toggled, this, [this] { oku(); });
    return k;
  };

  maas_ = cerceve(sahip, QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  auto maasKutusu = [&] {
    if (kutular.maas) Chk_Maas = kutu(maas_, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), hedef.maas);
  };
  auto kistelKutusu = [&] {
    if (!kutular.kistelYazisi.isEmpty())
      Chk_Kistel = kutu(maas_, QStringLiteral("Chk_Kistel"), kutular.kistelYazisi, hedef.kistel);
  };
  auto ekdersKutusu = [&] {
    if (kutular.ekders) chk_EkDers = kutu(maas_, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"), hedef.ekders);
  };
  auto digerKutular = [&] {
    if (kutular.egitim)
      Chk_EOdenegi = kutu(maas_, QStringLiteral("Chk_EOdenegi"), QStringLiteral("Eğitim Ödeneği Dahil"), hedef.egitimOdenegi);
    if (kutular.terfi) chk_Terfi = kutu(maas_, QStringLiteral("chk_Terfi"), QStringLiteral("Terfi Maaş Dahil"), hedef.terfi);
  };
  if (tekCerceve_) {
    maasKutusu();
    kistelKutusu();
    ekdersKutusu();
    digerKutular();
  } else {
    digerKutular();
    ekdersKutusu();
    kistelKutusu();
    maasKutusu();
    static_cast<QVBoxLayout*>(maas_->layout())->addStretch(1);
  }

  if (kutular.fark) {
    farkCercevesi_ = cerceve(tekCerceve_ ? static_cast<QWidget*>(maas_) : sahip, QStringLiteral("fraFarkSecenekleri"),
                             QStringLiteral("Fark Seçenekleri"));
    chk_Fark = kutu(farkCercevesi_, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"), hedef.fark);
    Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), farkCercevesi_);
    Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5 + 8);
    farkCercevesi_->layout()->addWidget(Cmb_Fark);
    Komut::Calistir(QStringLiteral("General:FarkAylariniDoldur"), [&] { genelmodule::FarkAylariniDoldur(*Cmb_Fark, donem); },
                    Komut::HataDavranisi::Uyari, sahip);
    BordroKutulari::genisligiAyarla(*Cmb_Fark);
    connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { oku(); });
    if (tekCerceve_) maas_->layout()->addWidget(farkCercevesi_);
  }

  if (kutular.ekders && kutular.ekdersAyi) {
    FRA_AY_SECIMI = cerceve(tekCerceve_ ? static_cast<QWidget*>(maas_) : sahip, QStringLiteral("FRA_AY_SECIMI"),
                            QStringLiteral("Ek Ders Ayı"));
    Kesintiler::EkDersAyBolumu bolum;
    bolum.secim.ay = aktifAy_;
    Komut::Calistir(QStringLiteral("EKDERS_TANIMLARI_DOLDUR"), [&] { bolum = Kesintiler::EkDersAyBolumuOku(donem); },
                    Komut::HataDavranisi::Uyari, sahip);
    ayriAyri_ = bolum.goster;
    const int ilk = bolum.goster ? kutular.ekdersAyiSecenegi : 0;
    const QString yazilar[3] = {bolum.secenek0, bolum.secenek1, Kesintiler::EkDersAyBolumu::kTumu};
    for (int i = 0; i < 3; ++i) {
      auto* s = new QRadioButton(yazilar[i], FRA_AY_SECIMI);
      s->setObjectName(QStringLiteral("OPT_ISLEM_AYI_%1").arg(i));
      s->setChecked(i == ilk);
      ekle(FRA_AY_SECIMI, s);
      OPT_ISLEM_AYI[size_t(i)] = s;
      connect(s, &QRadioButton::clicked, this, [this, i] {
        hedef_->ekdersSecimi = Kesintiler::EkDersSecenegi(aktifAy_, i, ayriAyri_);
        if (ekdersDegisti_) ekdersDegisti_();
        emit degisti();
      });
    }
    FRA_AY_SECIMI->setVisible(bolum.goster);
    hedef.ekdersSecimi = bolum.goster ? Kesintiler::EkDersSecenegi(aktifAy_, ilk, true) : bolum.secim;
    if (tekCerceve_) maas_->layout()->addWidget(FRA_AY_SECIMI);
  }
  if (tekCerceve_) static_cast<QVBoxLayout*>(maas_->layout())->addStretch(1);
  oku();
}

QList<QWidget*> MaasSecenekKutulari::cerceveler() const {
  QList<QWidget*> l{maas_};
  if (tekCerceve_) return l;
  if (farkCercevesi_) l << farkCercevesi_;
  if (FRA_AY_SECIMI) l << FRA_AY_SECIMI;
  return l;
}

void MaasSecenekKutulari::oku() {
  Kesintiler::KaynakSecimi& s = *hedef_;
  s.maas = Chk_Maas && Chk_Maas->isChecked();
  s.kistel = Chk_Kistel && Chk_Kistel->isChecked();
  s.terfi = chk_Terfi && chk_Terfi->isChecked();
  s.ekders = chk_EkDers && chk_EkDers->isChecked();
  s.egitimOdenegi = Chk_EOdenegi && Chk_EOdenegi->isChecked();
  s.fark = chk_Fark && chk_Fark->isChecked();
  s.farkNolari = Cmb_Fark ? Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark)) : QList<int>{};
  emit degisti();
}

void MaasSecenekKutulari::sadeMenuVarsayilanlari() {
  if (Chk_Maas) Chk_Maas->setChecked(false);
  if (chk_EkDers) chk_EkDers->setChecked(true);
  oku();
}
