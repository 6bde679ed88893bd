/*
 * Builds the window for a twelve-month pay list: the quantity to show, the ticks for the pay
 * sources, the month of the education allowance and the list date. The list engine sits in a base
 * class, and the window writes straight into its options. A change in one of these boxes calls
 * secenekleriAl, which copies the state of all of them, and the constructor ends with the same
 * call so that the list starts with what the window shows. The constructor also installs the
 * previewer that switches on the report's PDF export.
 */
#include "lists/ekran/Frm_Maas_Genel_Listesi_12Ay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/ListeKutulari.h"
#include "lists/ArMaasGenelListesi12Ay.h"
#include "lists/ekran/ListeKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/MaskedDateEdit.h"

using OnIkiAy::OnIkiAyListesi;

namespace {

// siralama keeps its default here because the constructor adds sort options of its own.
mvx::liste::ListeFormuAyarlari onIkiAyAyarlari() {
  mvx::liste::ListeFormuAyarlari a;
  a.izgaraAdi = QStringLiteral("vaSpread1");
  a.yazdirAdi = QStringLiteral("cmdYazdir");
  a.yazdirYazisi = QStringLiteral("Liste  &Al");
  a.f7 = false;
  a.buyut = false;
  return a;
}

}  // namespace

// Motor stands before ListeFormu among the bases, so the list is already built when ListeFormu
// receives a reference to it; swapping the bases would hand over an unbuilt list.
Frm_Maas_Genel_Listesi_12Ay::Frm_Maas_Genel_Listesi_12Ay(const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem),
      ListeFormu(Motor::liste, QStringLiteral("MAAŞ SONUÇ LİSTESİ GENEL 12 AYLIK"), onIkiAyAyarlari(), parent) {
  QGroupBox* bilgi = BordroKutulari::cerceve(this, QStringLiteral("fraBilgi"), QStringLiteral("LİSTEDE ÇIKACAK BİLGİ"));
  CMB_BILGI = new QComboBox(bilgi);
  CMB_BILGI->setObjectName(QStringLiteral("CMB_BILGI"));
  CMB_BILGI->addItems(OnIkiAy::BilgiAdlari());
  CMB_BILGI->setCurrentIndex(0);
  bilgi->layout()->addWidget(CMB_BILGI);
  bilgi->layout()->addWidget(new QLabel(QStringLiteral(" Eğitim Ödeneği Verilen Ay"), bilgi));
  Cmb_EO_Ay = new QComboBox(bilgi);
  Cmb_EO_Ay->setObjectName(QStringLiteral("Cmb_EO_Ay"));
  genelmodule::FillPayMonthCombo(Cmb_EO_Ay);
  Cmb_EO_Ay->setCurrentIndex(8);  // September
  bilgi->layout()->addWidget(Cmb_EO_Ay);
  bilgi->layout()->addWidget(ListeKutulari::tarihSatiri(bilgi, TXT_LISTE_TARIHI, QStringLiteral(" Liste Tarihi"),
                                                        QStringLiteral("TXT_LISTE_TARIHI")));
  static_cast<QVBoxLayout*>(bilgi->layout())->addStretch(1);

  QGroupBox* kaynaklar = BordroKutulari::cerceve(this, QStringLiteral("fraKaynaklar"), QStringLiteral("Liste Bilgileri"));
  auto kutu = [&](const QString& ad, const QString& yazi) {
    auto* k = new QCheckBox(yazi, kaynaklar);
    k->setObjectName(ad);
    static_cast<QVBoxLayout*>(kaynaklar->layout())->addWidget(k, 0, Qt::AlignLeft);
    // Connected while later boxes are still null; the check at the top of secenekleriAl covers a
    // toggle that comes during construction.
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    return k;
  };
  Chk_Maas = kutu(QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"));
  chk_Fark = kutu(QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  Chk_Kistel = kutu(QStringLiteral("Chk_Kistel"), QStringLiteral("Kıstel Maaş Dahil"));
  Chk_Terfi = kutu(QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi Maaş Dahil"));
  Chk_Ekders = kutu(QStringLiteral("Chk_Ekders"), QStringLiteral("Ekders Dahil"));
  Chk_FCalisma = kutu(QStringLiteral("Chk_FCalisma"), QStringLiteral("Fazla Çalışma"));
  Chk_EOdenegi = kutu(QStringLiteral("Chk_EOdenegi"), QStringLiteral("Eğitim Ödeneği"));

  using S = OnIkiAyListesi;
  siralamaSecenegiEkle(QStringLiteral("opt1"), QStringLiteral("Personel No"), S::sNoSayi)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("opt2"), QStringLiteral("Adı Soyadı"), S::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("opt3"), QStringLiteral("T.C. Kimlik No"), S::sTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("opt4"), QStringLiteral("Soyadı Adı"), S::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, {bilgi, kaynaklar});
  connect(CMB_BILGI, &QComboBox::currentIndexChanged, this, [this] { secenekleriAl(); });
  connect(Cmb_EO_Ay, &QComboBox::currentIndexChanged, this, [this] { secenekleriAl(); });
  connect(TXT_LISTE_TARIHI, &QLineEdit::textChanged, this, [this] { secenekleriAl(); });
  setOnaySecimi(OnaySecimiAc(OnIkiAy::kFormAdi, haklar));
  // A previewed list is exported to PDF when its run ends.
  setOnizleyici([](rpt::Report& rapor, QWidget* sahip) {
    // The flag goes in before exec shows the report. A report of another type gives a null cast
    // and is shown without it.
    if (auto* l = qobject_cast<ArMaasGenelListesi12Ay*>(&rapor)) l->setPdfAktar(true);
    rpt::ReportViewer::exec(rapor, sahip);
  });
  // The combo boxes got their starting values before their signals were connected, so those values
  // reach the options only through this call.
  secenekleriAl();
}

void Frm_Maas_Genel_Listesi_12Ay::secenekleriAl() {
  // Chk_EOdenegi is the last tick box made and the date box comes before it, so once both are set
  // every box read below exists.
  if (!Chk_EOdenegi || !TXT_LISTE_TARIHI) return;
  OnIkiAy::Secenekler& s = liste().secenekler();
  // Stored as a position, so its meaning depends on the order of OnIkiAy::BilgiAdlari().
  s.bilgi = CMB_BILGI->currentIndex();
  s.maas = Chk_Maas->isChecked();
  s.fark = chk_Fark->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.terfi = Chk_Terfi->isChecked();
  s.ekders = Chk_Ekders->isChecked();
  s.fazlaCalisma = Chk_FCalisma->isChecked();
  s.egitim = Chk_EOdenegi->isChecked();
  // The combo counts from 0 and the month from 1: the starting index 8 gives month 9, and an empty
  // selection (-1) would give 0.
  s.egitimAyi = Cmb_EO_Ay->currentIndex() + 1;
  s.listeTarihi = ListeKutulari::tarihMetni(*TXT_LISTE_TARIHI);
}
