#include "deductions/ekran/SendikaEkranlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/text/Regional.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/NamedButton.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using SendikaListeleri::SendikaSecimi;

namespace {

// An amount box's text: empty reads 0; a text that is no amount in the regional form is refused.
std::optional<Para> tutarOku(const QLineEdit* k) {
  const QString m = k->text().trimmed();
  if (m.isEmpty()) return Para();
  return Para::fromRegionalText(m);
}

QString tutarMetni(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

// What the box of the union's own union-payment indicator replaces: the working month's figure.
QString ayinSendikaGostergesiMetni() {
  const Durum& d = durum();
  Para ayin;
  try {
    ayin = Sendika::AyinSendikaGostergesi(d.donem);
  } catch (const std::exception&) {
  }
  const QString ay = Module_Ortak::AyAdiGetir(d.AktifAy).trimmed();
  const QString gosterge =
      ayin.isZero() ? QStringLiteral("boş") : ayin.toRegionalText(ayin.tenThousandths() % 10000 == 0 ? 0 : 2, true);
  return QStringLiteral("%1 ayının göstergesi: %2. Buraya girilen gösterge her ödeme ayında ayın göstergesinin "
                        "yerine ödenir; ayınki ödenecekse boş bırakınız.")
      .arg(ay, gosterge);
}

}  // namespace

// ---- frmSendikaBilgileriTanimlama -------------------------------------------------------------

frmSendikaBilgileriTanimlama::frmSendikaBilgileriTanimlama(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("frmSendikaBilgileriTanimlama"));
  setWindowTitle(kBaslik);

  // The code at the top, with the picker's button.
  auto* ust = new QHBoxLayout;
  auto* kodEtiketi = new QLabel(QStringLiteral(" Kodu"), this);
  auto* kod = new QLineEdit(this);
  kod->setObjectName(QStringLiteral("Text_0"));
  kod->setMaxLength(3);
  ui::fitWidthToCharacters(kod, 6);
  Cmd_load_sendika_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_load_sendika"), QStringLiteral("..."));
  ust->addWidget(kodEtiketi);
  ust->addWidget(kod);
  ust->addWidget(Cmd_load_sendika_);
  ust->addStretch(1);
  Text_ << kod;

  // The union's fields.
  FraInfo_ = new QGroupBox(this);
  FraInfo_->setObjectName(QStringLiteral("FraInfo"));
  auto* alanlar = new QGridLayout(FraInfo_);
  const std::pair<const char*, int> tanimlar[] = {{" Adı", 50},          {" Maliye Hesap No", 20}, {" Adres", 50},
                                                  {"", 50},              {" Banka Hesap No", 35},  {" Banka Şubesi", 50},
                                                  {" Daire Kodu", 20},   {" E-Mail Adresi", 100},  {" Kesinti Miktarı", 14},
                                                  {" Sendika Yardımı", 14}};
  int satir = 0;
  for (int i = 1; i <= 10; ++i) {
    auto* k = new QLineEdit(FraInfo_);
    k->setObjectName(QStringLiteral("Text_%1").arg(i));
    k->setMaxLength(tanimlar[i - 1].second);
    ui::fitWidthToCharacters(k, i >= 9 ? 16 : std::min(tanimlar[i - 1].second, 50));
    Text_ << k;
    if (i == 9) {
      // The kind of dues comes before its amount.
      alanlar->addWidget(new QLabel(QStringLiteral(" Kesinti Tipi"), FraInfo_), satir, 0);
      CmbKesintiTipi_ = new QComboBox(FraInfo_);
      CmbKesintiTipi_->setObjectName(QStringLiteral("CmbKesintiTipi"));
      CmbKesintiTipi_->addItems(Sendika::KesintiTipleri());
      alanlar->addWidget(CmbKesintiTipi_, satir++, 1, Qt::AlignLeft);
    }
    alanlar->addWidget(new QLabel(QString::fromUtf8(tanimlar[i - 1].first), FraInfo_), satir, 0);
    alanlar->addWidget(k, satir, 1, Qt::AlignLeft);
    if (i == 9) {
      Label2_2_ = new QLabel(QStringLiteral("(BİNDE)"), FraInfo_);
      Label2_2_->setObjectName(QStringLiteral("Label2_2"));
      alanlar->addWidget(Label2_2_, satir, 2);
    }
    if (i == 10) {
      // The union's own indicator replaces the month's in every payment month: the month's figure
      // is shown beside it.
      auto* ayin = new QLabel(ayinSendikaGostergesiMetni(), FraInfo_);
      ayin->setObjectName(QStringLiteral("lblAyinSendikaYardimi"));
      ayin->setWordWrap(true);
      alanlar->addWidget(ayin, satir, 2, 1, 2);
    }
    ++satir;
  }
  // Members of a union above the threshold were paid another union-payment figure in the months
  // the law made the difference (January and February 2024).
  ChkBarajUstu_ = new QCheckBox(QStringLiteral("Yetki barajını aşan sendika"), FraInfo_);
  ChkBarajUstu_->setObjectName(QStringLiteral("ChkBarajUstu"));
  alanlar->addWidget(ChkBarajUstu_, satir++, 1, 1, 2, Qt::AlignLeft);
  alanlar->setColumnStretch(3, 1);

  Frame1_ = new QWidget(this);
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* dugmeler = new QHBoxLayout(Frame1_);
  dugmeler->setContentsMargins(0, 0, 0, 0);
  CmdSave_ = mvx::ui::namedButton(Frame1_, QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  auto* sil = mvx::ui::namedButton(Frame1_, QStringLiteral("CmdDelete"), QStringLiteral("İ&ptal Et"));
  auto* cikis = mvx::ui::namedButton(Frame1_, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  dugmeler->addStretch(1);
  for (QPushButton* b : {CmdSave_, sil, cikis}) dugmeler->addWidget(b);

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(FraInfo_);
  ana->addWidget(Frame1_);

  // The picker.
  FraSendikaInfo_ = new QGroupBox(QStringLiteral("Sendika Bilgileri"), this);
  FraSendikaInfo_->setObjectName(QStringLiteral("FraSendikaInfo"));
  auto* secici = new QVBoxLayout(FraSendikaInfo_);
  vaSendika_ = new GridView(FraSendikaInfo_);
  vaSendika_->setObjectName(QStringLiteral("vaSendika"));
  mvx::grid::Sheet& s = vaSendika_->sheet();
  s.setMaxCols(10);
  s.setTexts(0, 1, {QStringLiteral("Kod"), QStringLiteral("Adı"), QStringLiteral("Maliye Hesap No"), QStringLiteral("Banka Hesap No"),
                    QStringLiteral("Banka Şubesi"), QStringLiteral("Kesinti Tipi"), QStringLiteral("Oranı (Binde)"),
                    QStringLiteral("Tutarı"), QStringLiteral("Adres1"), QStringLiteral("Adres2")});
  s.setFormat(CellRange::all(), CellFormat::staticText());
  for (int c : {1, 7, 8}) s.setFormat(CellRange::column(c), CellFormat::staticText().aligned(Qt::AlignRight));
  vaSendika_->setOperationMode(GridView::OperationMode::Row);
  vaSendika_->setVisibleRowsHint(10);
  secici->addWidget(vaSendika_);
  auto* seciciCikis = mvx::ui::namedButton(FraSendikaInfo_, QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış (Esc)"));
  auto* seciciDugmeleri = new QHBoxLayout;
  seciciDugmeleri->addStretch(1);
  seciciDugmeleri->addWidget(seciciCikis);
  secici->addLayout(seciciDugmeleri);
  FraSendikaInfo_->hide();
  ui::makePanel(FraSendikaInfo_, QStringLiteral("Sendika Bilgileri"), false);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  for (int i = 1; i <= 10; ++i) davranis_->trackChanges(Text_.at(i));
  davranis_->trackChanges(CmbKesintiTipi_);
  davranis_->trackChanges(ChkBarajUstu_);
  davranis_->setSaveHandler([this] { return Kaydet(); });
  davranis_->setEscapeHandler([this] {
    if (FraSendikaInfo_->isVisible()) SeciciKapat();
    else close();
  });
  // Enter in the code box confirms it; in the amount Enter and Down go to "Ka&yıt".
  davranis_->setKeyMoves(kod, ui::KeyMoves::None);
  davranis_->setKeyMoves(Text_.at(9), ui::KeyMoves::None);
  Text_.at(9)->installEventFilter(this);

  connect(kod, &QLineEdit::textEdited, this, [this] { Temizle(); });
  connect(kod, &QLineEdit::returnPressed, this, [this] {
    if (KoduOnayla()) Text_.at(1)->setFocus();
  });
  connect(CmbKesintiTipi_, &QComboBox::currentIndexChanged, this, [this] { tipDegisti(); });
  connect(CmdSave_, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(sil, &QPushButton::clicked, this, &frmSendikaBilgileriTanimlama::Sil);
  connect(cikis, &QPushButton::clicked, this, [this] {
    if (FraSendikaInfo_->isVisible()) SeciciKapat();
    else close();
  });
  connect(Cmd_load_sendika_, &QPushButton::clicked, this, &frmSendikaBilgileriTanimlama::SeciciAc);
  connect(seciciCikis, &QPushButton::clicked, this, &frmSendikaBilgileriTanimlama::SeciciKapat);
  connect(vaSendika_, &GridView::cellDoubleClicked, this, [this](int sutun, int satir) {
    if (sutun > 0 && satir > 0) Sec(satir);
  });
  connect(vaSendika_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      *islendi = true;
      if (Sec(vaSendika_->activeRow()) && FraInfo_->isEnabled()) Text_.at(1)->setFocus();
    } else if (e->key() == Qt::Key_Escape) {
      *islendi = true;
      SeciciKapat();
    }
  });

  {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    // An empty table is first filled from the union names of the personnel.
    Komut::Calistir(QStringLiteral("frmSendikaBilgileriTanimlama:Form:Load"),
                    [this] { cakisanlar_ = Sendika::Tohumla(durum().donem); }, Komut::HataDavranisi::Uyari, this);
    seciciyiDoldur();
    Temizle();
  }
  FraInfo_->setEnabled(false);
  davranis_->centerOverMainWindow();
}

bool frmSendikaBilgileriTanimlama::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == Text_.at(9) && olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
      CmdSave_->setFocus();
      return true;
    }
    if (tus == Qt::Key_Up) {
      davranis_->moveFocus(false);
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

void frmSendikaBilgileriTanimlama::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (cakisanlar_.isEmpty()) return;
  const QStringList adlar = std::exchange(cakisanlar_, {});
  QTimer::singleShot(0, this, [this, adlar] {
    ui::showMessage({kTohumBilgisi + u'\n' + adlar.join(u'\n'), QString(), ui::Icon::Information}, this);
  });
}

void frmSendikaBilgileriTanimlama::seciciyiDoldur() {
  sendikalar_.clear();
  Komut::Calistir(QStringLiteral("frmSendikaBilgileriTanimlama:Form:Load"),
                  [this] { sendikalar_ = Sendika::Oku(durum().SabitDb); }, Komut::HataDavranisi::Uyari, this);
  mvx::grid::Sheet& s = vaSendika_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  for (const Sendika::Tanim& t : sendikalar_) {
    const int r = s.appendRow();
    const bool oranli = t.kesintiTipi == QLatin1String("O") || t.kesintiTipi == QLatin1String("N");
    s.setTexts(r, 1, {QString::number(t.kodu), t.adi, t.maliyeHesapNo, t.bankaHesapNo, t.bankaSubesi, t.kesintiTipi,
                      oranli ? mvx::text::formatGeneral(t.orani) : QString(), oranli ? QString() : tutarMetni(t.tutari),
                      t.adres1, t.adres2});
  }
}

void frmSendikaBilgileriTanimlama::tipDegisti() {
  const bool oranli = Sendika::KesintiTipi(CmbKesintiTipi_->currentText()) != QLatin1String("T");
  Label2_2_->setVisible(oranli);
  Text_.at(9)->setMaxLength(oranli ? 5 : 14);
}

void frmSendikaBilgileriTanimlama::Temizle() {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  for (int i = 1; i <= 10; ++i) Text_.at(i)->clear();
  ChkBarajUstu_->setChecked(false);
  CmbKesintiTipi_->setCurrentIndex(1);
  tipDegisti();
  davranis_->setChanged(false);
}

bool frmSendikaBilgileriTanimlama::KoduOnayla() {
  const std::optional<int> kod = Sendika::KodCoz(Text_.at(0)->text());
  if (!kod) {
    ui::showMessage({Sendika::kKodHatasi, Sendika::kKodHatasiBasligi, ui::Icon::Critical}, this);
    Text_.at(0)->setFocus();
    return false;
  }
  std::optional<Sendika::Tanim> t;
  if (!Komut::Calistir(QStringLiteral("frmSendikaBilgileriTanimlama:Text:Keydown"),
                       [&] { t = Sendika::KodOku(durum().SabitDb, *kod); }, Komut::HataDavranisi::Uyari, this))
    return false;
  if (t) Goster(*t);
  FraInfo_->setEnabled(true);
  return true;
}

void frmSendikaBilgileriTanimlama::Goster(const Sendika::Tanim& t) {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  Text_.at(0)->setText(QString::number(t.kodu));
  const QString metinler[] = {t.adi,         t.maliyeHesapNo, t.adres1,    t.adres2,
                              t.bankaHesapNo, t.bankaSubesi,  t.daireKodu, t.emailAdresi};
  for (int i = 1; i <= 8; ++i) Text_.at(i)->setText(metinler[i - 1]);
  const int tip = t.kesintiTipi == QLatin1String("O") ? 0 : t.kesintiTipi == QLatin1String("N") ? 2 : 1;
  CmbKesintiTipi_->setCurrentIndex(tip);
  tipDegisti();
  Text_.at(9)->setText(tip == 1 ? tutarMetni(t.tutari) : tutarMetni(Para::fromDoubleBankers(t.orani)));
  Text_.at(10)->setText(tutarMetni(t.yardimi));
  ChkBarajUstu_->setChecked(t.barajUstu);
  FraInfo_->setEnabled(true);
  davranis_->setChanged(false);
}

bool frmSendikaBilgileriTanimlama::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const std::optional<int> kod = Sendika::KodCoz(Text_.at(0)->text());
  if (!kod) return false;
  const std::optional<Para> miktar = tutarOku(Text_.at(9));
  const std::optional<Para> yardim = tutarOku(Text_.at(10));
  if (!miktar || !yardim) {
    ui::showMessage({Sendika::kTutarHatasi, QString(), ui::Icon::Warning}, this);
    (miktar ? Text_.at(10) : Text_.at(9))->setFocus();
    return false;
  }
  Sendika::Tanim t;
  t.kodu = *kod;
  t.adi = Text_.at(1)->text();
  t.maliyeHesapNo = Text_.at(2)->text();
  t.adres1 = Text_.at(3)->text();
  t.adres2 = Text_.at(4)->text();
  t.bankaHesapNo = Text_.at(5)->text();
  t.bankaSubesi = Text_.at(6)->text();
  t.daireKodu = Text_.at(7)->text();
  t.emailAdresi = Text_.at(8)->text();
  t.kesintiTipi = Sendika::KesintiTipi(CmbKesintiTipi_->currentText());
  if (t.kesintiTipi == QLatin1String("T")) t.tutari = *miktar;
  else t.orani = miktar->toDouble();
  t.yardimi = *yardim;
  t.barajUstu = ChkBarajUstu_->isChecked();
  bool tamam = false;
  Komut::Calistir(QStringLiteral("frmSendikaBilgileriTanimlama:CmdSave:Click"), [&] {
    try {
      Sendika::Kaydet(durum().SabitDb, durum().BordroDb, t);
      tamam = true;
    } catch (const IsHatasi& e) {
      if (!e.rutin().isEmpty()) throw;
      ui::showMessage({e.mesaj(), QString(), ui::Icon::Warning}, this);
      Text_.at(1)->setFocus();
    }
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  davranis_->setChanged(false);
  seciciyiDoldur();
  return true;
}

void frmSendikaBilgileriTanimlama::Sil() {
  if (!davranis_->requireWriteRight()) return;
  const std::optional<int> kod = Sendika::KodCoz(Text_.at(0)->text());
  if (!kod) return;
  int uyeler = 0;
  Komut::Calistir(QStringLiteral("FrmSendikaBilgileriTanimlama"), [&] {
    if (const std::optional<Sendika::Tanim> t = Sendika::KodOku(durum().SabitDb, *kod))
      uyeler = Sendika::UyeSayisi(durum().BordroDb, t->adi);
  }, Komut::HataDavranisi::Uyari, this);
  if (ui::showMessage({Sendika::SilmeSorusu(*kod, uyeler), QStringLiteral("Silme İşlemi"), ui::Icon::Question,
                       ui::Buttons::YesNo, ui::Answer::No},
                      this) != ui::Answer::Yes)
    return;
  int silinen = 0;
  if (!Komut::Calistir(QStringLiteral("FrmSendikaBilgileriTanimlama"), [&] { silinen = Sendika::Sil(durum().SabitDb, *kod); },
                       Komut::HataDavranisi::Uyari, this))
    return;
  ui::showMessage({QString::number(silinen) + QStringLiteral(" Adet Kayıt Silindi"), QStringLiteral("İşlem Tamamlandı"),
                   ui::Icon::Information},
                  this);
  seciciyiDoldur();
  Temizle();
  {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    Text_.at(0)->clear();
  }
  FraInfo_->setEnabled(false);
  Text_.at(0)->setFocus();
}

void frmSendikaBilgileriTanimlama::SeciciAc() {
  FraInfo_->setEnabled(false);
  Frame1_->setEnabled(false);
  ui::showPanel(FraSendikaInfo_, Cmd_load_sendika_);
  vaSendika_->setFocus();
}

void frmSendikaBilgileriTanimlama::SeciciKapat() {
  FraSendikaInfo_->hide();
  FraInfo_->setEnabled(true);
  Frame1_->setEnabled(true);
}

bool frmSendikaBilgileriTanimlama::Sec(int satir) {
  if (satir < 1 || satir > sendikalar_.size()) return false;
  const Sendika::Tanim& t = sendikalar_.at(satir - 1);
  if (t.kodu == 0) return false;
  Goster(t);
  SeciciKapat();
  return true;
}

// ---- the list forms of the institution --------------------------------------------------------

namespace SendikaEkranDetay {

AidatListe::AidatListe(const Donem& donem) : liste(donem) {
  // The union grid is read before the form shows it; its errors are the load's.
  Komut::Calistir(QStringLiteral("General:SendikaDoldur"), [this] { liste.SendikaDoldur(); });
}

KrmAidatListe::KrmAidatListe() {
  Komut::Calistir(QStringLiteral("frmKrmSendikaListesi:KurumYukle"), [this] {
    liste.kurumSecimi().KurumYukle(durum().SabitDb);
    liste.sendikaSecimi().SendikaYukle(durum().SabitDb);
  });
}

KrmYardimListe::KrmYardimListe() {
  Komut::Calistir(QStringLiteral("frmKrmSendikaYardimListesi:KurumYukle"),
                  [this] { liste.kurumSecimi().KurumYukle(durum().SabitDb, false); });
}

KrmIlksanListe::KrmIlksanListe() {
  Komut::Calistir(QStringLiteral("frmKrmIlksanListesi:KurumYukle"), [this] { liste.kurumSecimi().KurumYukle(durum().SabitDb); });
}

}  // namespace SendikaEkranDetay

namespace {

// The payments of the union and İlksan lists ("Kıstel Maaş Dahil", no extra lessons), written
// into the list's choices as they change.
MaasSecenekKutulari* kaynakKutulari(QWidget* sahip, Kesintiler::KaynakSecimi& hedef) {
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.tekCerceve = true;
  return new MaasSecenekKutulari(sahip, durum().donem, hedef, k);
}

// The common parts of the three list forms of the institution: the personnel grid's name, the
// print button's, the run choices kept in step with the list.
template <typename Form>
MaasSecenekKutulari* kurumListesiHazirla(Form& f, Kesintiler::KaynakSecimi& hedef) {
  f.personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));
  if (auto* b = f.template findChild<QPushButton*>(QStringLiteral("Yazdir"))) b->setObjectName(QStringLiteral("Cmd_Print"));
  return kaynakKutulari(&f, hedef);
}

}  // namespace

frmSendikaListesi::frmSendikaListesi(const EkranHaklari&, QWidget* parent)
    : AidatListe(durum().donem), ListeFormu(AidatListe::liste, kBaslik, parent) {
  using L = SendikaListeleri::SendikaAidatListesi;
  kaynak = kurumListesiHazirla(*this, liste().kaynak());
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::pNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::pAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("T.C. Kimlik No"), L::pTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::pSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), L::pSec, L::pGorevYeri);

  auto* secim = new QGroupBox(QStringLiteral("Sendika Seçimi"), this);
  secim->setObjectName(QStringLiteral("fraSendikaSecimi"));
  vspSendika = new GridView(secim);
  vspSendika->setObjectName(QStringLiteral("vspSendika"));
  vspSendika->setVisibleRowsHint(6);
  liste().sendikaSecimi().setSiralanabilirSonSutun(2);  // a header click sorts on the code or the name
  new mvx::liste::ListeSecimBaglayici(vspSendika, liste().sendikaSecimi());
  (new QVBoxLayout(secim))->addWidget(vspSendika);
  BordroKutulari::secenekSirasi(*this, {kaynak->cerceveler().front(), secim});
}

frmSendikaYardimListesi::frmSendikaYardimListesi(const EkranHaklari&, QWidget* parent)
    : YardimListe(durum().donem), ListeFormu(YardimListe::liste, kBaslik, parent) {
  using L = SendikaListeleri::SendikaYardimListesi;
  kaynak = kurumListesiHazirla(*this, liste().kaynak());
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::pNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::pAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::pVergiNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::pSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("T.C. Kimlik No"), L::pSec, L::pTcKimlikNo);
  BordroKutulari::secenekSirasi(*this, kaynak->cerceveler());
}

frmIlksanListesi::frmIlksanListesi(const EkranHaklari&, QWidget* parent)
    : IlksanListe(durum().donem), ListeFormu(IlksanListe::liste, kBaslik, parent) {
  using L = SendikaListeleri::IlksanListesi;
  kaynak = kurumListesiHazirla(*this, liste().kaynak());
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::pNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::pAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("T.C. Kimlik No"), L::pTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::pSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), L::pSec, L::pGorevYeri);
  BordroKutulari::secenekSirasi(*this, kaynak->cerceveler());
}

// ---- over institutions ------------------------------------------------------------------------

frmKrmSendikaListesi::frmKrmSendikaListesi(const EkranHaklari& haklar, QWidget* parent)
    : KrmAidatListe(),
      KurumListeFormu(haklar, SendikaListeleri::KrmSendikaListesi::kListeAdi, kBaslik,
                      KrmAidatListe::liste.kurumSecimi().kurumlar(), KrmAidatListe::liste.kurumSecimi().secim(), 3, parent) {
  kurumTablosu()->sheet().setColHidden(IcraListeleri::KurumSecimi::kEmail, true);
  kaynak = kaynakKutulari(secenekCercevesi(), liste().kaynak());
  secenekDuzeni()->addWidget(kaynak->cerceveler().front());
  auto* secim = new QGroupBox(QStringLiteral("Sendika Seçimi"), secenekCercevesi());
  secim->setObjectName(QStringLiteral("fraSendikaSecimi"));
  vspSecim = new GridView(secim);
  vspSecim->setObjectName(QStringLiteral("vspSecim"));
  vspSecim->setVisibleRowsHint(5);
  SendikaSecimi& sendikalar = liste().sendikaSecimi();
  for (int c = SendikaSecimi::kAdres1; c <= SendikaSecimi::kBankaHesapNo; ++c) sendikalar.sendikalar().setColHidden(c, true);
  sendikalar.secim().setSiralanabilirSonSutun(SendikaSecimi::kBankaHesapNo);  // any column sorts
  new mvx::liste::ListeSecimBaglayici(vspSecim, sendikalar.secim());
  (new QVBoxLayout(secim))->addWidget(vspSecim);
  secenekDuzeni()->addWidget(secim);
  secenekDuzeni()->addStretch(1);
}

IcraListeleri::KrmSonuc frmKrmSendikaListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  return liste().ListeleriOlustur(durum().donem, nusha, ilerleme);
}

frmKrmSendikaYardimListesi::frmKrmSendikaYardimListesi(const EkranHaklari& haklar, QWidget* parent)
    : KrmYardimListe(),
      KurumListeFormu(haklar, SendikaListeleri::KrmSendikaYardimListesi::kListeAdi, kBaslik,
                      KrmYardimListe::liste.kurumSecimi().kurumlar(), KrmYardimListe::liste.kurumSecimi().secim(), 1,
                      parent) {
  kaynak = kaynakKutulari(secenekCercevesi(), liste().kaynak());
  secenekDuzeni()->addWidget(kaynak->cerceveler().front());
  secenekDuzeni()->addStretch(1);
}

IcraListeleri::KrmSonuc frmKrmSendikaYardimListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  return liste().Yazdir(durum().donem, nusha, ilerleme);
}

frmKrmIlksanListesi::frmKrmIlksanListesi(const EkranHaklari& haklar, QWidget* parent)
    : KrmIlksanListe(),
      KurumListeFormu(haklar, SendikaListeleri::KrmIlksanListesi::kListeAdi, kBaslik,
                      KrmIlksanListe::liste.kurumSecimi().kurumlar(), KrmIlksanListe::liste.kurumSecimi().secim(), 3,
                      parent) {
  kurumTablosu()->sheet().setColHidden(IcraListeleri::KurumSecimi::kEmail, true);
  kaynak = kaynakKutulari(secenekCercevesi(), liste().kaynak());
  secenekDuzeni()->addWidget(kaynak->cerceveler().front());
  secenekDuzeni()->addStretch(1);
}

IcraListeleri::KrmSonuc frmKrmIlksanListesi::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  return liste().Yazdir(durum().donem, nusha, ilerleme);
}
