/*
 * Builds the three private-pension list forms and connects their option controls to the list
 * objects that read the persons and produce the report. Each form gets its list from a base class
 * and hands it to the other base's constructor, so the list's base must be constructed first; C++
 * follows the order in the class declaration, not that of the initializer list. Option changes are
 * written into the list, and where they affect who is listed the persons are loaded again.
 * Messages about unreadable data are collected by the list and shown with the result.
 */
#include "deductions/ekran/BesListeFormlari.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"

using BesListeleri::BesKesintiListesi;
using BesListeleri::BesKontrolListesi;
using BesListeleri::KrmBesListesi;

namespace {

// Ends in a line break because the preview appends the list's messages directly, one per line.
const QString kOkunamayanlar = QStringLiteral("Aşağıdaki bilgiler okunamadı; liste bunlar olmadan hazırlandı:\n");

// Adds a named check box to c, which must already have a layout: the box is placed through
// c->layout() without a test for null.
QCheckBox* kutu(QWidget* c, const QString& ad, const QString& yazi) {
  auto* k = new QCheckBox(yazi, c);
  k->setObjectName(ad);
  c->layout()->addWidget(k);
  return k;
}

}  // namespace

// ---- Frm_BireyselEmeklilikListesi ----

Frm_BireyselEmeklilikListesi::Frm_BireyselEmeklilikListesi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent)
    : KesintiMotoru(durum().donem),
      ListeFormu(KesintiMotoru::liste, QStringLiteral("BİREYSEL EMEKLİLİK KESİNTİ LİSTESİ"), parent) {
  Q_UNUSED(haklar);
  MaasSecenekKutulari::Kutular k;
  k.terfi = true;
  k.ekders = true;
  k.egitim = true;
  // A choice of the extra-lesson part reads the grid anew, as the form always did.
  kutular_ = new MaasSecenekKutulari(this, liste().donem(), liste().secenekler(), k, [this] {
    Komut::Calistir(QStringLiteral("Frm_BireyselEmeklilikListesi:PersonelYukle"), [this] { liste().personelYukle(); },
                    Komut::HataDavranisi::Uyari, this);
  });
  // Applied after the boxes exist, since it changes their starting state.
  if (sadeMenu) kutular_->sadeMenuVarsayilanlari();

  // The sort choices appear in the order added; the person number is the one selected at the
  // start.
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), BesKesintiListesi::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), BesKesintiListesi::sSaymanlikNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), BesKesintiListesi::sAd);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), BesKesintiListesi::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, kutular_->cerceveler());

  // Runs at each preview, so it reports the messages the list holds at that time, not those from
  // opening the form. The warning comes before the viewer, so the user knows what is missing
  // before reading the report.
  setOnizleyici([this](rpt::Report& rapor, QWidget* sahip) {
    if (!liste().hatalar().isEmpty()) mvx::ui::warning(kOkunamayanlar + liste().hatalar().join(u'\n'), {}, sahip);
    rpt::ReportViewer::exec(rapor, sahip);
  });
}

// ---- Frm_BES_KontrolListesi ----

Frm_BES_KontrolListesi::Frm_BES_KontrolListesi(const EkranHaklari& haklar, QWidget* parent)
    : KontrolMotoru(durum().donem),
      ListeFormu(KontrolMotoru::liste, QStringLiteral("BİREYSEL EMEKLİLİK KONTROL LİSTESİ"), parent) {
  Q_UNUSED(haklar);
  auto* bes = new QGroupBox(QStringLiteral("BES Durumu"), this);
  bes->setObjectName(QStringLiteral("fraBes"));
  auto* besDuzeni = new QVBoxLayout(bes);
  const QString yazilar[3] = {QStringLiteral("Hepsi"), QStringLiteral("Bes Kesilenler"), QStringLiteral("Bes Kesilmeyenler")};
  // The index carries meaning: 0 is everyone, 1 those with the deduction and 2 those without it,
  // as PersonelYukle tests them.
  for (int i = 0; i < 3; ++i) {
    OPT_BES[i] = new QRadioButton(yazilar[i], bes);
    OPT_BES[i]->setObjectName(QStringLiteral("OPT_BES_%1").arg(i));
    OPT_BES[i]->setChecked(i == 0);
    besDuzeni->addWidget(OPT_BES[i]);
    // clicked comes only from the user, so the setChecked above starts no load while the form is
    // still being built. toggled would also fire twice per change, for the button going off and
    // the one coming on.
    connect(OPT_BES[i], &QRadioButton::clicked, this, [this] { PersonelYukle(); });
  }
  auto* filtre = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  filtre->setObjectName(QStringLiteral("fraFiltre"));
  // Installs itself on the group box, which kutu relies on in the next statements.
  new QVBoxLayout(filtre);
  CHK_45_YASINDAN_KUCUKLER = kutu(filtre, QStringLiteral("CHK_45_YASINDAN_KUCUKLER"),
                                  QStringLiteral("Sadece 45 Yaşından Küçük Personeller Çıksın"));
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN = kutu(filtre, QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"),
                                         QStringLiteral("İşten Ayrılan Personeller Gözükmesin"));
  static_cast<QVBoxLayout*>(filtre->layout())->addStretch(1);
  for (QCheckBox* k : {CHK_45_YASINDAN_KUCUKLER, CHK_ISTEN_AYRILANLAR_GOZUKMESIN})
    connect(k, &QCheckBox::clicked, this, [this] { PersonelYukle(); });

  // Age is added first and so stands at the top, but the person number remains the starting order.
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Yaşı"), BesKontrolListesi::sYas);
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), BesKontrolListesi::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), BesKontrolListesi::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("T.C. Kimlik No"), BesKontrolListesi::sTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), BesKontrolListesi::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, {bes, filtre});
  // Every listed person is printed: no ticks to set.
  for (const char* ad : {"Cmd_Isaretli", "Cmd_Isaretsiz"})
    if (auto* d = findChild<QPushButton*>(QLatin1String(ad))) d->hide();
}

// Copies the state of all filter controls into the list and reloads it. Whichever control was
// clicked, the whole combination applies: "Bes Kesilmeyenler" with the age box ticked lists only
// persons who meet both.
void Frm_BES_KontrolListesi::PersonelYukle() {
  // A reference into the list, so the assignments below are what personelYukle sees; they must
  // come before the load.
  BesKisileri::Filtre& f = liste().filtre();
  // Everyone is the fallback when neither button 1 nor button 2 is checked.
  f.bes = OPT_BES[1]->isChecked()   ? BesKisileri::BesDurumu::Olanlar
          : OPT_BES[2]->isChecked() ? BesKisileri::BesDurumu::Olmayanlar
                                    : BesKisileri::BesDurumu::Hepsi;
  f.sadece45Alti = CHK_45_YASINDAN_KUCUKLER->isChecked();
  f.ayrilanlarGizli = CHK_ISTEN_AYRILANLAR_GOZUKMESIN->isChecked();
  Komut::Calistir(QStringLiteral("Frm_BES_KontrolListesi:PersonelYukle"), [this] { liste().personelYukle(); },
                  Komut::HataDavranisi::Uyari, this);
}

// ---- frmKrmBESListesi ----

BesListeFormlariDetay::KrmMotoru::KrmMotoru() : liste(durum().donem) {
  // Loads in the constructor because frmKrmBESListesi passes this list's persons to
  // KurumListeFormu while its bases are being built. No owner window is given for the warning, as
  // the form does not exist yet at this point.
  Komut::Calistir(QStringLiteral("frmKrmBESListesi:KurumYukle"), [this] { liste.personelYukle(); },
                  Komut::HataDavranisi::Uyari);
}

frmKrmBESListesi::frmKrmBESListesi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent)
    : KrmMotoru(),
      KurumListeFormu(haklar, BesListeleri::kKrmListesi, kBaslik, KrmMotoru::liste.personel(),
                      KrmMotoru::liste.secim(), 1, parent) {
  setMesajlar(kOkunamayanlar, QStringLiteral("Seçilen kurumlarda listelenecek bireysel emeklilik kesintisi bulunamadı."));
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.terfi = true;
  k.ekders = true;
  // No reload callback is given here, unlike in Frm_BireyselEmeklilikListesi: the boxes change
  // only the list's options, which calistir's run then works with.
  kutular_ = new MaasSecenekKutulari(secenekCercevesi(), liste().donem(), liste().secenekler(), k);
  if (sadeMenu) kutular_->sadeMenuVarsayilanlari();
  // The frames are placed into the form's own option area one by one; the stretch after them keeps
  // them together at the top.
  for (QWidget* c : kutular_->cerceveler()) secenekDuzeni()->addWidget(c);
  secenekDuzeni()->addStretch(1);
}

IcraListeleri::KrmSonuc frmKrmBESListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  IcraListeleri::KrmSonuc sonuc;
  // Must come first: cancelling happens while this runs, through the same progress object, and the
  // two results below are read afterwards.
  sonuc.rapor = liste().yazdir(nusha, ilerleme);
  // Tells a cancelled run apart from one that finished; the report and the messages are handed
  // back in both cases.
  sonuc.iptalEdildi = ilerleme.iptalIstendi();
  // What could not be read, institution by institution and person by person.
  sonuc.atlananlar = liste().uyarilar();
  return sonuc;
}
