/*
 * Shows the minimum living allowance payroll of the working period and keeps its options in step
 * with the list behind the form. The constructor presets the boxes, then reads the extra-lesson
 * period and the difference entries, and last copies the state of the boxes into the list. From
 * then on a change of a box or of the selection runs secenekleriAl, which rewrites the options
 * from the widgets. The extra-lesson month goes its own way: a click on its radio button writes it
 * directly.
 */
#include "payrolls/ekran/Form_AGI.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"

using AgiBordrosu::AgiListesi;

Form_AGI::Form_AGI(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, QStringLiteral("ASGARİ GEÇİM İNDİRİMİ BORDROSU"), parent) {
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  const AgiBordrosu::Secenekler varsayilan = AgiBordrosu::Varsayilan(sadeMenu);

  auto cerceve = [&](const QString& ad, const QString& baslik) {
    auto* c = new QGroupBox(baslik, this);
    c->setObjectName(ad);
    new QVBoxLayout(c);
    return c;
  };
  auto kutu = [&](QWidget* c, const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, c);
    k->setObjectName(ad);
    // Ticked before the signal is connected, so the preset does not call secenekleriAl while later
    // boxes are still missing.
    k->setChecked(isaretli);
    static_cast<QVBoxLayout*>(c->layout())->addWidget(k, 0, Qt::AlignLeft);
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    return k;
  };
  // Qt makes radio buttons with the same parent exclusive, so the frame passed as `c` decides the
  // group: the two period options exclude each other but leave the two month options alone.
  auto secenek = [&](QWidget* c, const QString& ad, const QString& yazi, bool secili) {
    auto* s = new QRadioButton(yazi, c);
    s->setObjectName(ad);
    s->setChecked(secili);
    static_cast<QVBoxLayout*>(c->layout())->addWidget(s, 0, Qt::AlignLeft);
    connect(s, &QRadioButton::toggled, this, [this] { secenekleriAl(); });
    return s;
  };

  QGroupBox* maas = cerceve(QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  Chk_Maas = kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), varsayilan.maas);
  Chk_Kistel = kutu(maas, QStringLiteral("Chk_Kistel"), QStringLiteral("Kıstel Maaş Dahil"), varsayilan.kistel);
  Chk_OGIEkders = kutu(maas, QStringLiteral("Chk_OGIEkders"), QStringLiteral("Ekders Dahil"), varsayilan.ekders);
  static_cast<QVBoxLayout*>(maas->layout())->addStretch(1);

  QGroupBox* fark = cerceve(QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
  chk_Fark = kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"), varsayilan.fark);
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  // About six text lines high at most; a longer list scrolls.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 6);
  fark->layout()->addWidget(Cmb_Fark);
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { secenekleriAl(); });

  // The list's own options stand in the form's frame "Liste Bilgileri" itself.
  auto* bilgiler = new QWidget(this);
  bilgiler->setObjectName(QStringLiteral("fraAgiListe"));
  new QVBoxLayout(bilgiler);
  CHK_AGI_ALANLAR_CIKSIN = kutu(bilgiler, QStringLiteral("CHK_AGI_ALANLAR_CIKSIN"),
                                QStringLiteral("Asgari Geçim indirim Alanlar Çıksın"), varsayilan.alanlarCiksin);
  OPT_AGI_ALANLAR_BUAY = secenek(bilgiler, QStringLiteral("OPT_AGI_ALANLAR_BUAY"),
                                 QStringLiteral("Bordro  Ayında Alanlar Çıksın"), varsayilan.buAy);
  OPT_AGI_ALANLAR_BUYIL = secenek(bilgiler, QStringLiteral("OPT_AGI_ALANLAR_BUYIL"),
                                  QStringLiteral("Brodro Yılı İçinde Alanlar Çıksın"), !varsayilan.buAy);
  chkAylaraAktar = kutu(bilgiler, QStringLiteral("chkAylaraAktar"),
                        QStringLiteral("Bu Ayki Asgari Geçim İndirimi Sonraki Aylara Aktarılsın."), varsayilan.aylaraAktar);
  connect(CHK_AGI_ALANLAR_CIKSIN, &QCheckBox::toggled, this, [this](bool isaretli) {
    OPT_AGI_ALANLAR_BUAY->setEnabled(isaretli);
    OPT_AGI_ALANLAR_BUYIL->setEnabled(isaretli);
  });

  FRA_AY_SECIMI = cerceve(QStringLiteral("FRA_AY_SECIMI"), QStringLiteral("Ek Ders Ayı"));
  for (int i = 0; i < 2; ++i) {
    OPT_ISLEM_AYI[i] = secenek(FRA_AY_SECIMI, QStringLiteral("OPT_ISLEM_AYI_%1").arg(i), {}, i == 0);
    // clicked is not raised by setChecked. secenekleriAl does not touch this month, so this
    // handler is what carries the user's choice into the list.
    connect(OPT_ISLEM_AYI[i], &QRadioButton::clicked, this, [this, i] {
      liste().secenekler().ekDers.Ay = AgiBordrosu::SecenekAyi(liste().donem().Ay, i);
    });
  }
  // Stays hidden unless the load below finds that the month needs the choice.
  FRA_AY_SECIMI->hide();

  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), AgiListesi::sNoSayi)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("T.C. Kimlik No"), AgiListesi::sTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), AgiListesi::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), AgiListesi::sSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), AgiListesi::sNoSayi, AgiListesi::sGorevYeri);
  BordroKutulari::secenekSirasi(*this, {maas, fark, bilgiler, FRA_AY_SECIMI});

  // The button is looked up by the name the base form gave it; once renamed it is found only as
  // cmdYazdir.
  if (auto* yazdir = findChild<QPushButton*>(QStringLiteral("Yazdir"))) {
    yazdir->setObjectName(QStringLiteral("cmdYazdir"));
    yazdir->setText(QStringLiteral("Liste  &Al"));
    // The list's layout comes with the other payrolls and lists.
    yazdir->setEnabled(AgiBordrosu::RaporUreticisiVar());
  }
  setOnaySecimi(OnaySecimiAc(AgiBordrosu::kListeAdi, haklar));

  // The result is not used, so the form opens even when a read fails. The month frame is settled
  // first; if that read fails, it stays hidden and the difference list stays empty.
  Komut::Calistir(
      QStringLiteral("Form_AGI:Form_Load"),
      [this] {
        const AgiBordrosu::AyBolumu bolum = AgiBordrosu::EkDersDonemiOku(durum().donem, liste().secenekler().ekDers);
        FRA_AY_SECIMI->setVisible(bolum.goster);
        OPT_ISLEM_AYI[0]->setText(bolum.secenek0);
        OPT_ISLEM_AYI[1]->setText(bolum.secenek1);
        BordroKutulari::listeyiDoldur(*Cmb_Fark, Bordrolar::YillikFarkListesi(durum().BordroDb));
      },
      Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  // Needed even when nothing was clicked: the presets were made before their signals were
  // connected, and an empty difference list raises no selection signal.
  secenekleriAl();
}

void Form_AGI::secenekleriAl() {
  // OPT_ISLEM_AYI[1] is the last control to be assigned, so once it is set the pointers read below
  // are set too. A control created after it would need this test moved.
  if (!OPT_ISLEM_AYI[1]) return;  // still being built
  AgiBordrosu::Secenekler& s = liste().secenekler();
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.ekders = Chk_OGIEkders->isChecked();
  s.fark = chk_Fark->isChecked();
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
  s.alanlarCiksin = CHK_AGI_ALANLAR_CIKSIN->isChecked();
  s.buAy = OPT_AGI_ALANLAR_BUAY->isChecked();
  s.aylaraAktar = chkAylaraAktar->isChecked();
}
