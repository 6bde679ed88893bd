#include "bulk/ekran/Frm_TopluIslemlerSihirbazi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

#include "bulk/AgiCocukSayisi.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "deductions/BesListeleri.h"
#include "deductions/IcraNafakaListeleri.h"
#include "engine/AyarOkuyuculari.h"
#include "payrolls/AgiBordrosu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "reporting/ArDigerListelerBos.h"
#include "common/ListeBilgileri.h"
#include "vouchers/TahakkukBildirimi.h"

namespace TopluIslemlerSihirbazi {

namespace {
QMap<int, Servis>& servisler() {
  static QMap<int, Servis> m;
  return m;
}
}  // namespace

void ServisKaydet(int satir, Servis servis) { servisler().insert(satir, std::move(servis)); }
bool ServisVar(int satir) { return servisler().contains(satir); }

namespace {
EpostaServisi& bankaEpostasi() {
  static EpostaServisi e;
  return e;
}
}  // namespace

void BankaEpostasiKaydet(EpostaServisi servis) { bankaEpostasi() = std::move(servis); }
bool BankaEpostasiVar() { return bool(bankaEpostasi()); }

}  // namespace TopluIslemlerSihirbazi

namespace {

using namespace TopluIslemlerSihirbazi;

const QColor kCalisanArka = mvx::grid::fromBgr(15588058), kCalisanYazi = mvx::grid::fromBgr(16711680);
const QColor kBittiArka = mvx::grid::fromBgr(13172735), kBittiYazi = Qt::black;
const QColor kHataArka = QColor(255, 200, 200), kHataYazi = QColor(200, 0, 0);

// A list of the pattern run without a window over the working period: its persons loaded, its
// own approvals, its layout run; null when there is nothing to print.
template <class Motor>
Sonuc listeCalistir(const Istek& istek) {
  Motor motor(istek.donem);
  motor.personelYukle();
  Sonuc s;
  s.rapor = motor.calistir(*istek.ilerleme);
  return s;
}

}  // namespace

Frm_TopluIslemlerSihirbazi::Frm_TopluIslemlerSihirbazi(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), listeler_(kSatirSayisi, sYapildi) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("TOPLU İŞLEMLER SİHİRBAZI")));

  auto* notlar = new QGroupBox(this);
  notlar->setObjectName(QStringLiteral("fraNotlar"));
  auto* nd = new QVBoxLayout(notlar);
  for (const QString& m :
       {QStringLiteral("Ek ders saatleri girildikten ya da devamsızlık ve ek ders programından aktarıldıktan sonra "
                       "hesaplama ve liste işlemlerini buradan yapınız."),
        QStringLiteral("SGK İle İlgili Kuruş Farkları Otomatik Olarak Ayarlanmaktadır."),
        QStringLiteral("İstediğiniz İşlemleri Seçerek ÇALIŞTIR BUTONUNA Basınız.")}) {
    auto* l = new QLabel(m, notlar);
    l->setWordWrap(true);
    nd->addWidget(l);
  }

  for (auto [sutun, baslik] : {std::pair{sSec, "SEÇ"}, {sIslem, "İŞLEMLER"}, {sNusha, "NÜSHA SAYISI"}, {sYapildi, "İŞLEM"}})
    listeler_.setText(0, sutun, QString::fromUtf8(baslik));
  listeler_.setFormat(mvx::grid::CellRange::column(sSec), mvx::grid::CellFormat::check());
  listeler_.setFormat(mvx::grid::CellRange::column(sNusha), mvx::grid::CellFormat::integer(0, 255));
  listeler_.setLocked(mvx::grid::CellRange::column(sIslem), true);
  listeler_.setLocked(mvx::grid::CellRange::column(sYapildi), true);
  vspListeler_ = new mvx::grid::GridView(this);
  vspListeler_->setObjectName(QStringLiteral("vspListeler"));
  vspListeler_->setSheet(&listeler_);
  vspListeler_->setVisibleRowsHint(kSatirSayisi);

  CHK_ONCEKI_DONEM_ = new QCheckBox(QStringLiteral("Ait Olduğu Döneme Bir Önceki Ayı Yaz"), this);
  CHK_ONCEKI_DONEM_->setObjectName(QStringLiteral("CHK_ONCEKI_DONEM"));
  auto* xml = new QGroupBox(QStringLiteral("SGK EBİLDİRGE XML DOSYALARI"), this);
  xml->setObjectName(QStringLiteral("fraXml"));
  auto* xd = new QGridLayout(xml);
  TXT_XML_NORMAL_ = new QLineEdit(xml);
  TXT_XML_NORMAL_->setObjectName(QStringLiteral("TXT_XML_NORMAL"));
  TXT_XML_EMEKLI_ = new QLineEdit(xml);
  TXT_XML_EMEKLI_->setObjectName(QStringLiteral("TXT_XML_EMEKLI"));
  xd->addWidget(new QLabel(QStringLiteral(" Normal"), xml), 0, 0);
  xd->addWidget(TXT_XML_NORMAL_, 0, 1);
  xd->addWidget(new QLabel(QStringLiteral(" Emekli"), xml), 1, 0);
  xd->addWidget(TXT_XML_EMEKLI_, 1, 1);
  for (QLineEdit* k : {TXT_XML_NORMAL_, TXT_XML_EMEKLI_}) k->setReadOnly(true);
  LBL_ISLEM_ = new QLabel(QStringLiteral("İŞLEM YAPILIYOR. LÜTFEN BEKLEYİNİZ."), this);
  LBL_ISLEM_->setObjectName(QStringLiteral("LBL_ISLEM"));
  LBL_ISLEM_->hide();

  CMD_CALISTIR_ = new QPushButton(QStringLiteral("ÇALIŞTIR"), this);
  CMD_CALISTIR_->setObjectName(QStringLiteral("CMD_CALISTIR"));
  CMD_BANKA_EPOSTA_ = new QPushButton(QStringLiteral("BANKAYA E-POSTA GÖNDER"), this);
  CMD_BANKA_EPOSTA_->setObjectName(QStringLiteral("CMD_BANKA_EPOSTA"));
  CMD_BANKA_EPOSTA_->setEnabled(BankaEpostasiVar());
  Cmd_Cikis_ = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
  Cmd_Cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* b : {CMD_CALISTIR_, CMD_BANKA_EPOSTA_, Cmd_Cikis_}) b->setAutoDefault(false);

  auto* sag = new QVBoxLayout;
  sag->addWidget(notlar);
  sag->addWidget(CHK_ONCEKI_DONEM_);
  sag->addWidget(xml);
  sag->addWidget(LBL_ISLEM_);
  sag->addStretch(1);
  auto* orta = new QHBoxLayout;
  orta->addWidget(vspListeler_, 3);
  orta->addLayout(sag, 2);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  alt->addWidget(CMD_CALISTIR_);
  alt->addWidget(CMD_BANKA_EPOSTA_);
  alt->addWidget(Cmd_Cikis_);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(orta, 1);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  connect(CMD_CALISTIR_, &QPushButton::clicked, this, &Frm_TopluIslemlerSihirbazi::CMD_CALISTIR_Click);
  connect(CMD_BANKA_EPOSTA_, &QPushButton::clicked, this, &Frm_TopluIslemlerSihirbazi::CMD_BANKA_EPOSTA_Click);
  connect(Cmd_Cikis_, &QPushButton::clicked, this, [this] {
    if (calisiyor_)
      ilerleme_.iptalEt();  // "Durdur": after the row in hand
    else
      close();
  });
  onizleyici = [](rpt::Report& r, QWidget* sahip) { rpt::ReportViewer::exec(r, sahip); };

  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] {
    const QList<Satir> l = AyarlariOku(durum().SabitDb);
    for (int i = 0; i < l.size(); ++i) {
      const int r = i + 1;
      listeler_.setText(r, sSec, l.at(i).isaretli ? QStringLiteral("1") : QStringLiteral("0"));
      listeler_.setText(r, sIslem, l.at(i).ad);
      listeler_.setText(r, sNusha, i < 2 ? QString() : QString::number(l.at(i).nusha));
      listeler_.setText(r, sYapildi, QStringLiteral("0"));
      if (i < 2) listeler_.setLocked(mvx::grid::CellRange::cell(r, sNusha), true);
      if (!ServisVar(r)) {
        // A row without a service is shown greyed and skipped.
        listeler_.setForeColor(mvx::grid::CellRange::cell(r, sIslem), Qt::gray);
        listeler_.setLocked(mvx::grid::CellRange::cell(r, sSec), true);
      }
    }
    CHK_ONCEKI_DONEM_->setChecked(genelmodule::SSK15_14Donemi(durum().donem));
  }, Komut::HataDavranisi::Uyari, this);
  resize(980, 520);
  davranis_->centerOverMainWindow();
}

Frm_TopluIslemlerSihirbazi::~Frm_TopluIslemlerSihirbazi() = default;

QList<Satir> Frm_TopluIslemlerSihirbazi::gridSatirlari() const {
  QList<Satir> l = Satirlar();
  for (int i = 0; i < l.size(); ++i) {
    l[i].isaretli = listeler_.text(i + 1, sSec).trimmed() == QLatin1String("1");
    l[i].nusha = int(MGenel::NullToCurrency(listeler_.text(i + 1, sNusha)).wholePart());
  }
  return l;
}

void Frm_TopluIslemlerSihirbazi::ayarlariKaydet() { AyarlariYaz(durum().SabitDb, gridSatirlari()); }

void Frm_TopluIslemlerSihirbazi::closeEvent(QCloseEvent* event) {
  if (calisiyor_) {
    ilerleme_.iptalEt();
    event->ignore();
    return;
  }
  ayarlariKaydet();
  QDialog::closeEvent(event);
}

void Frm_TopluIslemlerSihirbazi::reject() {
  if (calisiyor_) {
    ilerleme_.iptalEt();
    return;
  }
  ayarlariKaydet();
  QDialog::reject();
}

void Frm_TopluIslemlerSihirbazi::CMD_CALISTIR_Click() {
  if (calisiyor_) return;
  calisiyor_ = true;
  ilerleme_ = mvx::liste::KayitliIlerleme();
  hatalar_.clear();
  toplanan_ = std::make_unique<ArDigerListelerBos>(QStringLiteral("TOPLU İŞLEMLER"));
  LBL_ISLEM_->show();
  TXT_XML_NORMAL_->clear();
  TXT_XML_EMEKLI_->clear();
  const QString cikis = Cmd_Cikis_->text();
  Cmd_Cikis_->setText(QStringLiteral("Durdur"));
  CMD_CALISTIR_->setEnabled(false);
  const QList<Satir> satirlar = gridSatirlari();
  for (int r = 1; r <= kSatirSayisi; ++r) {
    listeler_.setText(r, sYapildi, QStringLiteral("0"));
    listeler_.setBackColor(mvx::grid::CellRange::cell(r, sIslem), QColor());
  }
  ayarlariKaydet();
  QApplication::processEvents();

  Istek istek;
  istek.donem = durum().donem;
  istek.oncekiDonem = CHK_ONCEKI_DONEM_->isChecked();
  istek.ilerleme = &ilerleme_;
  istek.yazmaHakki = haklar_.yazma;
  QStringList notlar;
  const QString acilan = durum().AcilanFormAdi;
  bool listeCalisti = false;
  {
    mvx::ui::BusyCursor kum;
    for (int r = 1; r <= kSatirSayisi; ++r) {
      if (ilerleme_.iptalIstendi()) break;
      const Satir& s = satirlar.at(r - 1);
      if (!s.isaretli || !ServisVar(r)) continue;
      const mvx::grid::CellRange ad = mvx::grid::CellRange::cell(r, sIslem);
      listeler_.setBackColor(ad, kCalisanArka);
      listeler_.setForeColor(ad, kCalisanYazi);
      QApplication::processEvents();
      const int nusha = r <= 2 ? 1 : std::clamp(s.nusha, 0, 255);
      try {
        if (nusha > 0) {
          Sonuc sonuc = servisler().value(r)(istek);
          if (!sonuc.xmlNormal.isEmpty()) TXT_XML_NORMAL_->setText(sonuc.xmlNormal);
          if (!sonuc.xmlEmekli.isEmpty()) TXT_XML_EMEKLI_->setText(sonuc.xmlEmekli);
          notlar << sonuc.notlar;
          if (sonuc.rapor)
            for (int k = 0; k < nusha; ++k)
              for (int i = 0; i < sonuc.rapor->document().count(); ++i)
                toplanan_->document().append(sonuc.rapor->document().page(i));
        }
        listeler_.setText(r, sYapildi, QStringLiteral("1"));
        listeler_.setBackColor(ad, kBittiArka);
        listeler_.setForeColor(ad, kBittiYazi);
      } catch (const std::exception& e) {
        listeler_.setBackColor(ad, kHataArka);
        listeler_.setForeColor(ad, kHataYazi);
        hatalar_ << QStringLiteral("%1: %2").arg(s.ad, HataMetni(e));
      }
      durum().AcilanFormAdi = acilan;
      if (r > 2) listeCalisti = true;
      QApplication::processEvents();
    }
  }
  durum().AcilanFormAdi = acilan;
  LBL_ISLEM_->hide();
  Cmd_Cikis_->setText(cikis);
  CMD_CALISTIR_->setEnabled(true);
  const bool durduruldu = ilerleme_.iptalIstendi();
  calisiyor_ = false;
  if (!hatalar_.isEmpty() || durduruldu) {
    QStringList m = notlar;
    if (durduruldu) m << QStringLiteral("İşlem durduruldu.");
    if (!hatalar_.isEmpty()) m << QStringLiteral("Yapılamayan işlemler:") << hatalar_;
    mvx::ui::warning(m.join(u'\n'), QStringLiteral("UYARI"), this);
  } else if (!notlar.isEmpty()) {
    mvx::ui::info(notlar.join(u'\n'), QStringLiteral("BİLGİ"), this);
  }
  if (listeCalisti) {
    toplanan_->document().commit();
    if (onizleyici) onizleyici(*toplanan_, this);
  }
}

void Frm_TopluIslemlerSihirbazi::CMD_BANKA_EPOSTA_Click() {
  if (calisiyor_ || !BankaEpostasiVar()) return;
  calisiyor_ = true;
  const QString acilan = durum().AcilanFormAdi;
  mvx::liste::KayitliIlerleme ilerleme;
  Istek istek;
  istek.donem = durum().donem;
  istek.oncekiDonem = CHK_ONCEKI_DONEM_->isChecked();
  istek.ilerleme = &ilerleme;
  istek.yazmaHakki = haklar_.yazma;
  Komut::Calistir(kAd + QStringLiteral(":CMD_BANKA_EPOSTA_Click"), [&] { bankaEpostasi()(istek, this); },
                  Komut::HataDavranisi::Uyari, this);
  durum().AcilanFormAdi = acilan;
  calisiyor_ = false;
}

namespace TopluIslemlerSihirbazi {

// The rows whose lists run without a window.
void ListeServisleriniKaydet() {
  ServisKaydet(7, [](const Istek& i) { return listeCalistir<IcraListeleri::IcraNafakaListesi>(i); });
  ServisKaydet(8, [](const Istek& i) {
    if (!AgiBordrosu::RaporUreticisiVar())
      throw IsHatasi(QStringLiteral("Asgari geçim indirimi listesinin sayfa düzeni yüklenmemiş."));
    return listeCalistir<AgiBordrosu::AgiListesi>(i);
  });
  ServisKaydet(9, [](const Istek& i) { return listeCalistir<AgiCocukSayisi::CocukSayisiListesi>(i); });
  ServisKaydet(12, [](const Istek& i) { return listeCalistir<BesListeleri::BesKesintiListesi>(i); });
  // The accrual notice of the insured staff, printed when its fourth accrual amount is above 0.
  ServisKaydet(10, [](const Istek& i) {
    TahakkukBildirimi::TahakkukListesi motor(i.donem, durum().SadeMenuKullan);
    motor.oncekiDonem = i.oncekiDonem;
    Sonuc s;
    s.rapor = motor.calistir(*i.ilerleme);
    return s;
  });
}

}  // namespace TopluIslemlerSihirbazi
