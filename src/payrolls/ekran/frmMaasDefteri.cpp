/*
 * Builds the option form of the salary ledger on top of ListeFormu. The constructor adds the sort
 * choices, the kinds of pay and the difference list, adapts buttons that the base form made, and
 * loads the differences from the payroll database. Each change of a tick or a selection runs
 * secenekleriAl, which copies the state of all controls into the options of the list held in the
 * Motor base.
 */
#include "payrolls/ekran/frmMaasDefteri.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"

frmMaasDefteri::frmMaasDefteri(const EkranHaklari&, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, QStringLiteral("MAAŞ DEFTERİ"), parent) {
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), MaasDefteri::MaasDefteriListesi::sNoSayi);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), MaasDefteri::MaasDefteriListesi::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), MaasDefteri::MaasDefteriListesi::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), MaasDefteri::MaasDefteriListesi::sSoyadAd);
  // The one sort choice that names two columns: the workplace column is given along with the
  // person number.
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), MaasDefteri::MaasDefteriListesi::sNoSayi,
                       MaasDefteri::MaasDefteriListesi::sGorevYeri);

  auto* maas = new QGroupBox(QStringLiteral("Maaş Seçenekleri"), this);
  maas->setObjectName(QStringLiteral("fraMaasSecenekleri"));
  auto* maasDuzeni = new QVBoxLayout(maas);
  auto kutu = [&](const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, maas);
    k->setObjectName(ad);
    // Set before the connection, so the starting tick doesn't call secenekleriAl.
    k->setChecked(isaretli);
    maasDuzeni->addWidget(k, 0, Qt::AlignLeft);
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    return k;
  };
  Chk_Maas = kutu(QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), true);
  Chk_Kistel = kutu(QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"), false);
  Chk_Terfi = kutu(QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi Dahil"), false);
  Chk_Ekders = kutu(QStringLiteral("Chk_Ekders"), QStringLiteral("Ek Ders Dahil"), false);
  maasDuzeni->addStretch(1);

  auto* fark = new QGroupBox(QStringLiteral("Fark Seçenekleri"), this);
  fark->setObjectName(QStringLiteral("fraFarkSecenekleri"));
  auto* farkDuzeni = new QVBoxLayout(fark);
  chk_Fark = new QCheckBox(QStringLiteral("Fark Dahil"), fark);
  chk_Fark->setObjectName(QStringLiteral("chk_Fark"));
  connect(chk_Fark, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
  farkDuzeni->addWidget(chk_Fark, 0, Qt::AlignLeft);
  // The last control made of those that secenekleriAl reads. Its null test relies on this order,
  // so new option controls belong above this line.
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 6);
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { secenekleriAl(); });
  farkDuzeni->addWidget(Cmb_Fark);
  BordroKutulari::secenekSirasi(*this, {maas, fark});

  // The ledger prints no approval blocks.
  if (auto* onay = findChild<QPushButton*>(QStringLiteral("cmdOnay"))) onay->hide();
  // Renames a button of the base form, found by its object name; if there is no such button,
  // nothing happens.
  if (auto* yazdir = findChild<QPushButton*>(QStringLiteral("Yazdir"))) yazdir->setText(QStringLiteral("&Liste Al (F7)"));

  // A failure here leaves the difference list without its items, and the form can still be used
  // for the other kinds of pay.
  Komut::Calistir(QStringLiteral("frmMaasDefteri:FarkListesiDoldur"),
                  [this] { BordroKutulari::listeyiDoldur(*Cmb_Fark, Bordrolar::YillikFarkListesi(durum().BordroDb)); },
                  Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  // The ticks set above sent no signal, so the list receives its starting options here.
  secenekleriAl();
}

void frmMaasDefteri::secenekleriAl() {
  if (!Cmb_Fark) return;  // still being built
  // Bound by reference: the assignments go straight into the list's options.
  MaasDefteri::Secenekler& s = liste().secenekler();
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.terfi = Chk_Terfi->isChecked();
  s.ekders = Chk_Ekders->isChecked();
  s.fark = chk_Fark->isChecked();
  // The selected numbers replace the earlier ones as a whole, so an item that is no longer
  // selected drops out.
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
}
