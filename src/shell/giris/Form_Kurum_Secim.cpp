#include "shell/giris/Form_Kurum_Secim.h"

#include <QCloseEvent>
#include <QDateTime>
#include <algorithm>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/KlasorKilidi.h"
#include "common/NumaraKusagi.h"
#include "common/durum/ProgramDonemi.h"
#include "common/ekran/Formlar.h"
#include "common/GridProcedures.h"
#include "common/ekran/GridGorunumu.h"
#include "common/ekran/HataKutusu.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "shell/Kullanicilar.h"
#include "shell/giris/KurumListesi.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellRange;
using mvx::grid::GridView;

namespace {

// The warning frame's place (1395 twips from the top, 90 from the left).
constexpr int kUyariUst = 93;
constexpr int kUyariSol = 6;

const QString kIlkGiris = QStringLiteral("ILK GIRIS");

QLabel* etiket(const QString& metin, const QString& ad, QWidget* sahip) {
  auto* l = new QLabel(metin, sahip);
  l->setObjectName(ad);
  l->setWordWrap(true);
  return l;
}

}  // namespace

Form_Kurum_Secim::Form_Kurum_Secim(QWidget* sahip) : QDialog(sahip) {
  setObjectName(QStringLiteral("Form_Kurum_Secim"));
  setWindowTitle(QStringLiteral("Kurum Seçimi"));
  yonetici_ = Kullanicilar::YoneticiMi(durum().AktifKullanici);

  spOkul_ = new GridView(this);
  spOkul_->setObjectName(QStringLiteral("spOkul"));
  mvx::grid::Sheet& tablo = spOkul_->sheet();
  tablo.setMaxCols(1);
  tablo.setMaxRows(kBosSatirSayisi);
  tablo.setText(0, 1, QStringLiteral("KURUM ADI"));
  tablo.setColWidth(1, 60);
  spOkul_->setEnterAction(GridView::EnterAction::None);
  spOkul_->setMinimumSize(480, 300);

  Cmb_Arama_ = new QComboBox(this);
  Cmb_Arama_->setObjectName(QStringLiteral("Cmb_Arama"));
  Cmb_Arama_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Cmb_Arama_->setMinimumContentsLength(40);

  CmdTamam_ = mvx::ui::namedButton(this, QStringLiteral("CmdTamam"), QStringLiteral("&Tamam"));
  cmdIptal_ = mvx::ui::namedButton(this, QStringLiteral("cmdIptal"), QStringLiteral("İ&ptal"));
  cmdKurumSil_ = mvx::ui::namedButton(this, QStringLiteral("cmdKurumSil"), QStringLiteral("Kurum İptal Et"));

  auto* arama = new QHBoxLayout;
  arama->addWidget(etiket(QStringLiteral("Arama"), QStringLiteral("lblArama"), this));
  arama->addWidget(Cmb_Arama_, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(cmdKurumSil_);
  dugmeler->addStretch();
  dugmeler->addWidget(CmdTamam_);
  dugmeler->addWidget(cmdIptal_);
  auto* duzen = new QVBoxLayout(this);
  duzen->addLayout(arama);
  duzen->addWidget(spOkul_, 1);
  duzen->addLayout(dugmeler);

  // The warning frame floats over the grid while a cancellation is being confirmed.
  fraUyari_ = new QGroupBox(QStringLiteral("UYARI"), this);
  fraUyari_->setObjectName(QStringLiteral("fraUyari"));
  fraUyari_->setAutoFillBackground(true);
  lblUyari_ = etiket({}, QStringLiteral("lblUyari"), fraUyari_);
  cmdKurumIptal_ = mvx::ui::namedButton(fraUyari_, QStringLiteral("cmdKurumIptal"), QStringLiteral("KURUMU İPTAL ET"));
  cmdVazgec_ = mvx::ui::namedButton(fraUyari_, QStringLiteral("Command2"), QStringLiteral("VAZGEÇ"));
  auto* uyari = new QVBoxLayout(fraUyari_);
  uyari->addWidget(etiket(QStringLiteral("BORDRO PROGRAMINDA ÇALIŞANLARI MUTLAKA PROGRAMDAN ÇIKARINIZ !!!..."),
                          QStringLiteral("Label1"), fraUyari_));
  uyari->addWidget(etiket(QStringLiteral("BU İŞLEMİ YAPMADAN ÖNCE MUTLAKA YEDEK ALINIZ !!!..."),
                          QStringLiteral("Label2"), fraUyari_));
  uyari->addWidget(lblUyari_);
  uyari->addWidget(etiket(QStringLiteral("İptal edilen kurumdan sonraki tüm kurumların numaraları tekrar "
                                         "düzenlenecektir."),
                          QStringLiteral("Label3"), fraUyari_));
  auto* uyariDugmeleri = new QHBoxLayout;
  uyariDugmeleri->addWidget(cmdKurumIptal_);
  uyariDugmeleri->addWidget(cmdVazgec_);
  uyari->addLayout(uyariDugmeleri);
  fraUyari_->setFixedWidth(460);
  fraUyari_->hide();

  connect(CmdTamam_, &QPushButton::clicked, this, &Form_Kurum_Secim::CmdTamam_Click);
  connect(cmdIptal_, &QPushButton::clicked, this, &Form_Kurum_Secim::cmdIptal_Click);
  connect(cmdKurumSil_, &QPushButton::clicked, this, &Form_Kurum_Secim::cmdKurumSil_Click);
  connect(cmdKurumIptal_, &QPushButton::clicked, this, &Form_Kurum_Secim::cmdKurumIptal_Click);
  connect(cmdVazgec_, &QPushButton::clicked, this, &Form_Kurum_Secim::UyariyiKapat);
  connect(spOkul_, &GridView::leaveCell, this, [this](int, int, int, int yeniSatir, bool*) {
    if (yeniSatir >= 1) satirVurgula(yeniSatir);
  });
  connect(spOkul_, &GridView::keyDown, this, [this](QKeyEvent* tus, bool* islendi) {
    if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
        (tus->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      *islendi = true;
      CmdTamam_Click();
    }
  });
  connect(Cmb_Arama_, &QComboBox::activated, this, [this](int i) { aramaSec(Cmb_Arama_->itemText(i)); });
  Cmb_Arama_->installEventFilter(this);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), cmdIptal_);
  davranis->setKeyMoves(Cmb_Arama_, mvx::ui::KeyMoves::None);

  // Renaming and cancelling institutions are the administrator's.
  cmdKurumSil_->setEnabled(yonetici_);
  cmdKurumIptal_->setEnabled(yonetici_);

  genelmodule::CenterForm(this);
  CmdTamam_->setEnabled(false);
  // Taken before the list is read: a cancellation by another copy either ran before or waits.
  isaret_ = std::make_unique<Numaralama::KurumKullanimi>(durum().ProgramYolu, durum().AktifKullanici, 0, QString());
  KurumlariYukle();
  satirVurgula(1);
}

void Form_Kurum_Secim::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  spOkul_->setFocus(Qt::ActiveWindowFocusReason);
  spOkul_->setActiveCell(1, 1);
}

bool Form_Kurum_Secim::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == Cmb_Arama_ && olay->type() == QEvent::KeyPress) {
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
      aramaSec(Cmb_Arama_->currentText());
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

void Form_Kurum_Secim::KurumlariYukle() {
  QList<KurumListesi::Kurum> kurumlar;
  try {
    liste_ = KurumListesi::ListeyiOku(durum().SabitDb);
    kurumlar = liste_.kurumlar;
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Kurum_Secim::KurumlariYukle"), true);
    return;
  }
  if (kurumlar.isEmpty()) return;  // the first institution is typed into row 1

  mvx::grid::Sheet& tablo = spOkul_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(tablo);
  tablo.setMaxRows(0);
  Cmb_Arama_->clear();
  for (const KurumListesi::Kurum& k : kurumlar) {
    if (tablo.maxRows() < k.no) tablo.setMaxRows(k.no);
    tablo.setText(k.no, 1, k.adi);
    Cmb_Arama_->addItem(KurumListesi::AramaMetni(k));
  }
  tablo.setMaxRows(tablo.maxRows() + kBosSatirSayisi);
}

void Form_Kurum_Secim::satirVurgula(int satir) {
  mvx::grid::Sheet& tablo = spOkul_->sheet();
  const CellRange sutun = CellRange::block(1, 1, tablo.maxRows(), 1);
  tablo.setBackColor(sutun, Qt::white);
  tablo.setForeColor(sutun, Qt::black);
  tablo.setBackColor(CellRange::cell(satir, 1), QColor(250, 0, 0));
  CmdTamam_->setEnabled(true);
}

void Form_Kurum_Secim::aramaSec(const QString& oge) {
  const int no = KurumListesi::AramaNumarasi(oge);
  if (no >= 1 && no <= spOkul_->sheet().maxRows()) INFRA::SetGridActiveCell(*spOkul_, no, 1);
}

QStringList Form_Kurum_Secim::gridAdlari() const {
  const mvx::grid::Sheet& tablo = spOkul_->sheet();
  QStringList adlar;
  for (int satir = 1; satir <= tablo.maxRows(); ++satir) adlar << tablo.text(satir, 1);
  return adlar;
}

void Form_Kurum_Secim::CmdTamam_Click() {
  spOkul_->setEditMode(false);  // a name being typed counts
  mvx::grid::Sheet& tablo = spOkul_->sheet();
  // Names are saved cut to the column's width; the grid shows what is saved.
  for (int satir = 1; satir <= tablo.maxRows(); ++satir) {
    const QString ad = tablo.text(satir, 1);
    if (ad.trimmed().isEmpty()) continue;
    const QString kesik = KurumListesi::KaydedilecekAd(ad);
    if (kesik != ad) MGenel::SetSprValue(tablo, satir, 1, kesik);
  }
  const int satir = spOkul_->activeRow();
  setEnabled(false);
  bool degisti = false;
  const bool secildi = KurumListesi::KurumuSec(satir, gridAdlari(), liste_, &degisti);
  setEnabled(true);
  if (secildi) {
    accept();
    return;
  }
  if (degisti) listeyiYenile();
}

void Form_Kurum_Secim::listeyiYenile() {
  fraUyari_->hide();
  const int satir = spOkul_->activeRow();
  spOkul_->sheet().setMaxRows(0);
  spOkul_->sheet().setMaxRows(kBosSatirSayisi);
  Cmb_Arama_->clear();
  KurumlariYukle();
  INFRA::SetGridActiveCell(*spOkul_, std::clamp(satir, 1, std::max(1, spOkul_->sheet().maxRows())), 1);
}

void Form_Kurum_Secim::cmdIptal_Click() {
  Durum& d = durum();
  const bool ilkGiris = d.KurumSecimKomutu == kIlkGiris;
  mvx::ui::MessageRequest soru;
  soru.text = ilkGiris ? QStringLiteral("Programdan çıkmak istiyor musunuz?")
                       : QStringLiteral("Kurum değiştirmekten vazgeçmek istiyor musunuz?");
  soru.title = QStringLiteral("UYARI");
  soru.icon = mvx::ui::Icon::Critical;
  soru.buttons = mvx::ui::Buttons::YesNo;
  soru.defaultAnswer = mvx::ui::Answer::No;
  const bool evet = mvx::ui::showMessage(soru, this) == mvx::ui::Answer::Yes;
  if (ilkGiris) {
    if (!evet) return;
    genelmodule::CloseBordroDb();
    genelmodule::CloseSabitDb();
    mvx::ui::endProgramNow(0);
  }
  d.KurumSecimKomutu.clear();
  if (!evet) return;
  oncekiKurumuAc();
  QDialog::reject();
}

void Form_Kurum_Secim::reject() { cmdIptal_Click(); }

void Form_Kurum_Secim::closeEvent(QCloseEvent* olay) {
  if (durum().AktifKurumAdi.isEmpty()) {
    mvx::ui::warning(QStringLiteral("Lütfen Bir Okul Seçiniz veya Giriniz!"), {}, this);
    olay->ignore();
    return;
  }
  oncekiKurumuAc();
  olay->accept();
  QDialog::reject();
}

void Form_Kurum_Secim::oncekiKurumuAc() {
  const Durum& d = durum();
  if (!d.BordroDb.isOpen() && d.AktifKurumNo > 0 && !d.AktifKurumAdi.isEmpty()) genelmodule::OpenBordroDb();
}

void Form_Kurum_Secim::cmdKurumSil_Click() {
  const int no = spOkul_->activeRow();
  if (no < 1) return;
  // The institution as the list was loaded: a name typed into the grid is no institution yet.
  const QString adi = liste_.adi(no);
  if (adi.isEmpty()) {
    mvx::ui::warning(QStringLiteral("Seçili satırda kayıtlı bir kurum yok."), {}, this);
    return;
  }
  iptalNo_ = no;
  iptalAdi_ = adi;
  lblUyari_->setText(QStringLiteral("(%1) No'lu kurum (%2) iptal edilerek, bu kuruma ait tüm bilgiler silinecektir...")
                         .arg(iptalNo_)
                         .arg(iptalAdi_));
  fraUyari_->adjustSize();
  fraUyari_->move(kUyariSol, kUyariUst);
  fraUyari_->raise();
  fraUyari_->show();
}

void Form_Kurum_Secim::UyariyiKapat() { fraUyari_->hide(); }

void Form_Kurum_Secim::cmdKurumIptal_Click() {
  Durum& d = durum();
  if (iptalNo_ < 1 || iptalAdi_.isEmpty()) return;
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("(%1) No'lu kurum (%2) iptal edilecek. Devam etmek istiyor musunuz?")
                  .arg(iptalNo_)
                  .arg(iptalAdi_);
  soru.title = QStringLiteral("UYARI");
  soru.icon = mvx::ui::Icon::Warning;
  soru.buttons = mvx::ui::Buttons::YesNo;
  soru.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;

  genelmodule::CloseBordroDb();  // its folder may be one of those that move
  const KurumListesi::Kurum kurum{iptalNo_, iptalAdi_};
  KurumListesi::IptalSonucu sonuc;
  for (;;) {
    sonuc = KurumListesi::KurumuIptalEt(d.SabitDb, d.ProgramYolu, kurum, d.AktifKullanici,
                                        QDateTime::currentDateTime(), KurumListesi::DosyaTasi, {}, liste_.kusak,
                                        {isaret_ ? isaret_->yol() : QString()});
    // Marks the program cannot judge (left on another computer, unreadable) alone stand in the way:
    // the officer is told how to go on and may take them over.
    const bool yalnizBelirsiz = !sonuc.belirsizler.isEmpty() && sonuc.belirsizler.size() == sonuc.kullananlar.size();
    if ((sonuc.durum != KurumListesi::IptalDurumu::Kullaniliyor && sonuc.durum != KurumListesi::IptalDurumu::Kilitli) ||
        !yalnizBelirsiz)
      break;
    QList<KlasorKilidi::Sahip> sahipler;
    QStringList yollar;
    for (const Numaralama::KurumIsareti& i : sonuc.belirsizler) {
      sahipler << i.sahip;
      yollar << i.yol;
    }
    mvx::ui::MessageRequest devral;
    devral.text = KlasorKilidi::DevralmaSorusu(QStringLiteral("Kurum iptali"), sahipler, yollar, sonuc.kullananlar);
    devral.title = QStringLiteral("UYARI");
    devral.icon = mvx::ui::Icon::Warning;
    devral.buttons = mvx::ui::Buttons::YesNo;
    devral.defaultAnswer = mvx::ui::Answer::No;
    if (mvx::ui::showMessage(devral, this) != mvx::ui::Answer::Yes) return;
    bool hepsi = true;
    for (const Numaralama::KurumIsareti& i : sonuc.belirsizler) hepsi = KlasorKilidi::Kaldir(i.yol, i.sahip) && hepsi;
    if (!hepsi) {
      mvx::ui::warning(QStringLiteral("Kilitlerden biri bu arada başka bir kopya tarafından yeniden alındı; hiçbir kurum "
                                      "iptal edilmedi. Lütfen daha sonra tekrar deneyiniz."),
                       {}, this);
      return;
    }
  }
  switch (sonuc.durum) {
    case KurumListesi::IptalDurumu::Reddedildi:
      mvx::ui::warning(QStringLiteral("Kurum iptal etme yetkiniz yok. Lütfen sistem yetkilisi ile görüşün."),
                       {}, this);
      return;
    case KurumListesi::IptalDurumu::Kilitli:
      mvx::ui::warning(QStringLiteral("Başka bir kullanıcı şu anda kurum iptal ediyor%1. "
                                      "Lütfen daha sonra tekrar deneyiniz.")
                           .arg(sonuc.kullananlar.isEmpty() ? QString()
                                                            : QStringLiteral(": ") + sonuc.kullananlar.join(u'\n')),
                       {}, this);
      return;
    case KurumListesi::IptalDurumu::Kullaniliyor:
      mvx::ui::warning(QStringLiteral("Kurum iptal edilemedi: kurumların numaraları değişeceği için bu işlem, başka "
                                      "kullanıcılar programda bir kurumla çalışırken yapılamaz. Şu anda çalışanlar:\n\n") +
                           sonuc.kullananlar.join(u'\n') +
                           QStringLiteral("\n\nLütfen bu kullanıcılar programdan çıktıktan sonra tekrar deneyiniz."),
                       {}, this);
      return;
    case KurumListesi::IptalDurumu::Degisti:
      mvx::ui::warning(sonuc.neden, {}, this);
      listeyiYenile();
      return;
    case KurumListesi::IptalDurumu::Hatali:
      mvx::ui::error(KurumListesi::IptalHataMesaji(sonuc.adim) + QStringLiteral("\n\n") + sonuc.neden, {}, this);
      return;
    case KurumListesi::IptalDurumu::Yapildi:
      break;
  }

  // The institution in force keeps its data: it moved down one number, or it is gone.
  if (!d.AktifKurumAdi.isEmpty()) {
    if (d.AktifKurumNo == iptalNo_) {
      ProgramDonemi::KurumAyarla(0, QString(), QString());
      d.KurumSecimKomutu = kIlkGiris;  // no institution to go back to
    } else if (d.AktifKurumNo > iptalNo_) {
      ProgramDonemi::KurumAyarla(d.AktifKurumNo - 1, d.AktifKurumAdi, d.AktifGorevGrubu, d.donem.KurumKimligi);
    }
  }
  fraUyari_->hide();
  spOkul_->sheet().setMaxRows(0);
  spOkul_->sheet().setMaxRows(kBosSatirSayisi);
  Cmb_Arama_->clear();
  KurumlariYukle();
  INFRA::SetGridActiveCell(*spOkul_, std::min(iptalNo_, spOkul_->sheet().maxRows()), 1);
}
