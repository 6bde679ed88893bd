#include "personnel/ekran/Form_Hizmet_Cetveli.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SabitListeleri.h"
#include "common/ekran/Komut.h"
#include "personnel/HizmetBelgesi.h"
#include "personnel/PersonelResmi.h"
#include "personnel/ekran/FrmPersonelAjanda.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
namespace H = Personel::Hizmet;
namespace ui = mvx::ui;

namespace {

constexpr int kSutun = 17;
const char* const kBasliklar[kSutun] = {"İl",     "İlçe",      "Görev Yeri",     "Görev",       "Dr",
                                        "Kd",     "Göst",      "Yevmiye",        "Em Dr.",      "Em Kd.",
                                        "Tutar",  "Başl.Tarih", "Bit.Tarih",     "Ayrılış Sebebi", "Belge Cinsi",
                                        "Ayrılış Tarihi", "Ayrılış Onay Sayısı"};
const QStringList& ogrenimler() {
  static const QStringList l{QStringLiteral("İlköğrenim"),
                             QStringLiteral("Lise"),
                             QStringLiteral("Yüksek Okul (2 yıllık)"),
                             QStringLiteral("Yüksek Okul (3 yıllık)"),
                             QStringLiteral("Yüksek Okul (4 yıllık)"),
                             QStringLiteral("Yüksek Okul (5 yıllık)"),
                             QStringLiteral("Yüksek Okul (6 yıllık)"),
                             QStringLiteral("Lisans Üstü - Master"),
                             QStringLiteral("Lisans Üstü - Doktora")};
  return l;
}

const QString kBitisHatali = QStringLiteral("Girdiğiniz Bitiş Tarihi Hatalı. Lütfen Geçerli bir Tarih Giriniz.");

QLineEdit* kutu(const QString& ad, QWidget* sahip, int uzunluk = 0) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  if (uzunluk > 0) k->setMaxLength(uzunluk);
  return k;
}

ui::MaskedDateEdit* tarihKutusu(const QString& ad, QWidget* sahip) {
  auto* k = new ui::MaskedDateEdit(sahip);
  k->setObjectName(ad);
  k->setLeaveTest(true);
  return k;
}

void tarihYaz(ui::MaskedDateEdit* k, const QString& gosterilen) {
  if (gosterilen.isEmpty()) k->clearDate();
  else k->setValue(gosterilen);
}

QString tarihOku(const ui::MaskedDateEdit* k) {
  const auto d = k->date();
  return d ? d->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace

QWidget* Form_Hizmet_Cetveli::Ac(const EkranIstegi& istek) {
  mvx::db::Database qoz;
  const bool acildi = Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:Form_Load"),
                                      [&] { qoz = H::QozAc(durum().donem); }, Komut::HataDavranisi::Uyari,
                                      istek.sahip);
  if (!acildi) return nullptr;
  return new Form_Hizmet_Cetveli(istek.haklar, qoz, istek.sahip);
}

Form_Hizmet_Cetveli::Form_Hizmet_Cetveli(const EkranHaklari& haklar, const mvx::db::Database& qoz, QWidget* parent)
    : QDialog(parent), haklar_(haklar), qoz_(qoz) {
  setObjectName(QStringLiteral("Form_Hizmet_Cetveli"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL HİZMET CETVELİ BİLGİLERİ")));
  olustur();
  {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:Form_Load"), [this] {
      Gorev_yukle();
      il_Yukle();
      const H::Imzalar im = H::OnayDosyasiOku(durum().ProgramYolu);
      wamir_->setText(im.amir);
      wsef_->setText(im.sef);
      wdolduran_->setText(im.dolduran);
    });
    EnAzBirSatir();
  }
  for (QPushButton* b : gezinme_) b->setEnabled(false);
  W_Hizmet_Sil_->setEnabled(false);
  davranis_->setChanged(false);
  KayitTus_->setEnabled(false);
  setWindowState(Qt::WindowMaximized);
  W_Hc_Mebsis_No_->setFocus();
}

Form_Hizmet_Cetveli::~Form_Hizmet_Cetveli() { mvx::db::Database::close(qoz_.connectionName()); }

void Form_Hizmet_Cetveli::olustur() {
  auto* ana = new QVBoxLayout(this);

  // The teacher.
  auto* baslik = new QGroupBox(this);
  auto* bd = new QGridLayout(baslik);
  W_Hc_Mebsis_No_ = kutu(QStringLiteral("W_Hc_Mebsis_No"), baslik, 20);
  W_Hc_Dosya_No_ = kutu(QStringLiteral("W_Hc_Dosya_No"), baslik, 20);
  W_Hc_Ad_ = kutu(QStringLiteral("W_Hc_Ad"), baslik, 30);
  W_Hc_Soyad_ = kutu(QStringLiteral("W_Hc_Soyad"), baslik, 30);
  bd->addWidget(new QLabel(QStringLiteral(" Mebsis No"), baslik), 0, 0);
  bd->addWidget(W_Hc_Mebsis_No_, 0, 1);
  bd->addWidget(new QLabel(QStringLiteral(" Dosya No"), baslik), 0, 2);
  bd->addWidget(W_Hc_Dosya_No_, 0, 3);
  bd->addWidget(new QLabel(QStringLiteral(" Adı"), baslik), 1, 0);
  bd->addWidget(W_Hc_Ad_, 1, 1);
  bd->addWidget(new QLabel(QStringLiteral(" Soyadı"), baslik), 1, 2);
  bd->addWidget(W_Hc_Soyad_, 1, 3);
  auto* command2 = mvx::ui::namedButton(baslik, QStringLiteral("Command2"), QStringLiteral("Personel (F10)"));
  Command12_ = mvx::ui::namedButton(baslik, QStringLiteral("Command12"), QStringLiteral("Öğretmenin Detay Bilgileri"));
  bd->addWidget(command2, 0, 4);
  bd->addWidget(Command12_, 1, 4);
  w_fotograf_ = new QLabel(baslik);
  w_fotograf_->setObjectName(QStringLiteral("w_fotograf"));
  w_fotograf_->setFixedSize(72, 90);
  w_fotograf_->setFrameShape(QFrame::Box);
  w_fotograf_->setAlignment(Qt::AlignCenter);
  bd->addWidget(w_fotograf_, 0, 5, 2, 1);
  bd->setColumnStretch(1, 1);
  bd->setColumnStretch(3, 1);
  ana->addWidget(baslik);

  // The service lines.
  vaSpread1_ = new GridView(this);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1_->setToolTip(QStringLiteral("Sıralamak istediğiniz Kolonun Başlığını Tıklayınız."));
  auto& s = vaSpread1_->sheet();
  s.setMaxCols(kSutun);
  for (int c = 1; c <= kSutun; ++c) s.setText(0, c, QString::fromUtf8(kBasliklar[c - 1]));
  s.setColWidth(1, 12);
  s.setColWidth(2, 14);
  s.setColWidth(3, 22);
  s.setColWidth(4, 12);
  s.setColWidth(14, 18);
  vaSpread1_->setEnterAction(GridView::EnterAction::NextColThenRow);
  ana->addWidget(vaSpread1_, 1);

  // Commands.
  auto* alt = new QHBoxLayout;
  const std::pair<const char*, const char*> gez[] = {{"Command10", "< &Başlangıç"},
                                                     {"Command7", "<<Ön&ceki"},
                                                     {"Command8", " Son&raki>>"},
                                                     {"Command9", "&Bitiş     >"}};
  for (const auto& [ad, metin] : gez) {
    gezinme_ << mvx::ui::namedButton(this, QString::fromLatin1(ad), QString::fromUtf8(metin));
    alt->addWidget(gezinme_.last());
  }
  alt->addStretch();
  auto* command6 = mvx::ui::namedButton(this, QStringLiteral("Command6"), QStringLiteral("Yeni Kayıt"));
  auto* command11 = mvx::ui::namedButton(this, QStringLiteral("Command11"), QStringLiteral("Başlama Tarihine göre Bilgi Düzenle"));
  Command4_ = mvx::ui::namedButton(this, QStringLiteral("Command4"), QStringLiteral("Liste Al"));
  Command3_ = mvx::ui::namedButton(this, QStringLiteral("Command3"), QStringLiteral("&Diğer Bilgiler"));
  W_Hizmet_Sil_ = mvx::ui::namedButton(this, QStringLiteral("W_Hizmet_Sil"), QStringLiteral("&Sil"));
  KayitTus_ = mvx::ui::namedButton(this, QStringLiteral("KayitTus"), QStringLiteral("Ka&yıt"));
  auto* command1 = mvx::ui::namedButton(this, QStringLiteral("Command1"), QStringLiteral("Çı&kış(Esc)"));
  for (QPushButton* b : {command6, command11, Command4_, Command3_, W_Hizmet_Sil_, KayitTus_, command1})
    alt->addWidget(b);
  ana->addLayout(alt);

  // The teacher card panel.
  fraKart_ = new QFrame(this);
  fraKart_->setObjectName(QStringLiteral("fraKart"));
  {
    auto* d = new QGridLayout(fraKart_);
    w_ogrenim_durumu_ilk_ = new QComboBox(fraKart_);
    w_ogrenim_durumu_ilk_->setObjectName(QStringLiteral("w_ogrenim_durumu_ilk"));
    w_ogrenim_durumu_ilk_->addItems(ogrenimler());
    w_ogrenim_durumu_ilk_->setCurrentIndex(-1);
    w_ogrenim_deg_ = kutu(QStringLiteral("w_ogrenim_deg"), fraKart_, 50);
    w_ogrenim_deg_tarihi_ = tarihKutusu(QStringLiteral("w_ogrenim_deg_tarihi"), fraKart_);
    w_son_aylik_tar_ = tarihKutusu(QStringLiteral("w_son_aylik_tar"), fraKart_);
    w_borc_kanun_no_ = kutu(QStringLiteral("w_borc_kanun_no"), fraKart_, 20);
    w_borc_kanun_sure_ = kutu(QStringLiteral("w_borc_kanun_sure"), fraKart_, 30);
    w_kes_iade_tarih_ = tarihKutusu(QStringLiteral("w_kes_iade_tarih"), fraKart_);
    w_onceden_aylik_tar_ = tarihKutusu(QStringLiteral("w_onceden_aylik_tar"), fraKart_);
    w_hizmet_ihya_tarih_ = tarihKutusu(QStringLiteral("w_hizmet_ihya_tarih"), fraKart_);
    const std::pair<const char*, QWidget*> satirlar[] = {
        {" Öğrenim Durumu (İlk Girişte)", w_ogrenim_durumu_ilk_},
        {" Görevde Öğrenim Değişikliği", w_ogrenim_deg_},
        {" Görevde Öğrenim Tarihi", w_ogrenim_deg_tarihi_},
        {" En Son Aylık Ödeme Tarihi", w_son_aylik_tar_},
        {" Borçlanmış ise Kanun No", w_borc_kanun_no_},
        {" Borçlanmış ise Kanun Süresi", w_borc_kanun_sure_},
        {" Kesinti İadesi Toplam Ödeme Tarihi", w_kes_iade_tarih_},
        {" Önceden Aylık Bağlanmış ise Tarihi", w_onceden_aylik_tar_},
        {" Hizmet İhya Edilmişse Tarihi", w_hizmet_ihya_tarih_}};
    int r = 0;
    for (const auto& [etiket, w] : satirlar) {
      d->addWidget(new QLabel(QString::fromUtf8(etiket), fraKart_), r, 0);
      d->addWidget(w, r++, 1);
    }
    auto* command15 = mvx::ui::namedButton(fraKart_, QStringLiteral("Command15"), QStringLiteral("Çıkış"));
    d->addWidget(command15, r, 1, Qt::AlignRight);
    connect(command15, &QPushButton::clicked, Command3_, &QPushButton::click);
  }
  ui::makePanel(fraKart_, QStringLiteral("Öğretmenin Diğer Bilgileri"));

  // The duration panel.
  fraSure_ = new QFrame(this);
  fraSure_->setObjectName(QStringLiteral("fraSure"));
  {
    auto* d = new QVBoxLayout(fraSure_);
    vaSpread2_ = new GridView(fraSure_);
    vaSpread2_->setObjectName(QStringLiteral("vaSpread2"));
    auto& s2 = vaSpread2_->sheet();
    s2.setMaxCols(8);
    const char* b2[] = {"İl", "İlçe", "Görev Yeri", "Görev", "Başl.Tarih", "Bit.Tarih", "Yıl", "Ay"};
    for (int c = 1; c <= 8; ++c) s2.setText(0, c, QString::fromUtf8(b2[c - 1]));
    s2.setColWidth(3, 20);
    vaSpread2_->setOperationMode(GridView::OperationMode::ReadOnly);
    d->addWidget(vaSpread2_);
    fraSure_->resize(760, 320);
  }
  ui::makePanel(fraSure_, QStringLiteral("Öğretmenin Detay Bilgileri"));

  // The signatories panel.
  fraImza_ = new QFrame(this);
  fraImza_->setObjectName(QStringLiteral("fraImza"));
  {
    auto* d = new QGridLayout(fraImza_);
    wamir_ = kutu(QStringLiteral("wamir"), fraImza_, 60);
    wsef_ = kutu(QStringLiteral("wsef"), fraImza_, 60);
    wdolduran_ = kutu(QStringLiteral("wdolduran"), fraImza_, 60);
    d->addWidget(new QLabel(QStringLiteral(" Amir'in Adı Soyadı"), fraImza_), 0, 0);
    d->addWidget(wamir_, 0, 1);
    d->addWidget(new QLabel(QStringLiteral(" Şef'in Adı Soyadı"), fraImza_), 1, 0);
    d->addWidget(wsef_, 1, 1);
    d->addWidget(new QLabel(QStringLiteral(" Dolduranın Adı Soyadı"), fraImza_), 2, 0);
    d->addWidget(wdolduran_, 2, 1);
    auto* dd = new QHBoxLayout;
    auto* command5 = mvx::ui::namedButton(fraImza_, QStringLiteral("Command5"), QStringLiteral(" &Liste Al"));
    auto* command14 = mvx::ui::namedButton(fraImza_, QStringLiteral("Command14"), QStringLiteral("Çıkış"));
    dd->addStretch();
    dd->addWidget(command5);
    dd->addWidget(command14);
    d->addLayout(dd, 3, 0, 1, 2);
    connect(command5, &QPushButton::clicked, this, [this] {
      Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:Command5_Click"), [this] { ListeAl(); },
                      Komut::HataDavranisi::Uyari, this);
    });
    connect(command14, &QPushButton::clicked, fraImza_, &QWidget::hide);
  }
  ui::makePanel(fraImza_, QStringLiteral("Liste Dökümü için Ek Bilgilerin Girişi"));

  // Behaviour.
  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->bindKey(QKeyCombination(Qt::Key_F10), command2);
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->setSaveQuestion({QStringLiteral("Değişiklikler Kaydedilsin Mi?"), QStringLiteral("Değişiklik Yaptınız"),
                              ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes});
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveHandler([this] { return KayitTus(); });
  davranis_->trackAllChanges();
  connect(davranis_, &ui::FormBehavior::changedStateChanged, KayitTus_, &QWidget::setEnabled);
  connect(vaSpread1_, &GridView::cellChanged, this, &Form_Hizmet_Cetveli::HucreDegisti);

  connect(command2, &QPushButton::clicked, this, &Form_Hizmet_Cetveli::PersonelSec);
  // The key box finds a teacher: typing a key to look up is no change of the shown teacher.
  disconnect(W_Hc_Mebsis_No_, nullptr, davranis_, nullptr);
  // The signatories belong to the printout, not to the teacher.
  for (QLineEdit* k : {wamir_, wsef_, wdolduran_}) disconnect(k, nullptr, davranis_, nullptr);
  // Enter in the key box looks the key up; Enter in the surname box looks the names up and moves on.
  davranis_->setKeyMoves(W_Hc_Mebsis_No_, ui::KeyMoves::None);
  davranis_->setKeyMoves(W_Hc_Soyad_, ui::KeyMoves::None);
  connect(W_Hc_Mebsis_No_, &QLineEdit::returnPressed, this, [this] {
    if (W_Hc_Mebsis_No_->text().trimmed().isEmpty()) return;
    if (!DegisiklikSor()) return;
    HizmetTablo(W_Hc_Mebsis_No_->text());
  });
  connect(W_Hc_Soyad_, &QLineEdit::returnPressed, this, [this] {
    davranis_->moveFocus(true);
    if (!DegisiklikSor()) return;
    HizmetGoster(W_Hc_Ad_->text(), W_Hc_Soyad_->text());
  });
  connect(gezinme_[0], &QPushButton::clicked, this, [this] { Git(-2); });
  connect(gezinme_[1], &QPushButton::clicked, this, [this] { Git(-1); });
  connect(gezinme_[2], &QPushButton::clicked, this, [this] { Git(1); });
  connect(gezinme_[3], &QPushButton::clicked, this, [this] { Git(2); });
  connect(command6, &QPushButton::clicked, this, [this] {
    if (!DegisiklikSor()) return;
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    W_Hc_Mebsis_No_->clear();
    W_Hc_Dosya_No_->clear();
    W_Hc_Ad_->clear();
    W_Hc_Soyad_->clear();
    Temizle1();
    vaSpread1_->sheet().setMaxRows(0);
    EnAzBirSatir();
    davranis_->setChanged(false);
    W_Hc_Mebsis_No_->setFocus();
  });
  connect(command11, &QPushButton::clicked, this, &Form_Hizmet_Cetveli::BaslamayaGoreSirala);
  connect(Command12_, &QPushButton::clicked, this, [this] {
    if (fraSure_->isVisible()) {
      fraSure_->hide();
      return;
    }
    Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:Command12_Click"), [this] { SureleriGoster(); },
                    Komut::HataDavranisi::Uyari, this);
  });
  connect(Command3_, &QPushButton::clicked, this, [this] {
    if (fraKart_->isVisible()) {
      fraKart_->hide();
      Command3_->setText(QStringLiteral("&Diğer Bilgiler"));
      return;
    }
    ui::showPanel(fraKart_, Command3_);
    Command3_->setText(QStringLiteral("&Hizmet Formu"));
    w_ogrenim_durumu_ilk_->setFocus();
  });
  connect(Command4_, &QPushButton::clicked, this, [this] {
    ui::showPanel(fraImza_, Command4_);
    wamir_->setFocus();
  });
  connect(W_Hizmet_Sil_, &QPushButton::clicked, this, [this] {
    if (!davranis_->requireWriteRight()) return;
    const int r = vaSpread1_->activeRow();
    if (r >= 1 && r <= vaSpread1_->sheet().maxRows()) vaSpread1_->sheet().deleteRows(r);
    EnAzBirSatir();
    davranis_->markChanged();
  });
  connect(KayitTus_, &QPushButton::clicked, this, [this] { KayitTus(); });
  connect(command1, &QPushButton::clicked, this, &QWidget::close);

  // The grid's own commands.
  connect(vaSpread1_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) {
      INFRA::SortGridByColumn(vaSpread1_->sheet(), col, 1);
      davranis_->markChanged();
    } else if (col == 0 && row >= 1) {
      SatirSilSor(row);
    }
  });
  connect(vaSpread1_, &GridView::cellRightClicked, this, [this](int col, int row) {
    if (row < 2 || col < 1 || col > 6) return;
    auto& sh = vaSpread1_->sheet();
    sh.setText(row, col, sh.text(row - 1, col));
    if (col == 1) ilce_Yukle(row);
    davranis_->markChanged();
  });
  connect(vaSpread1_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    auto& sh = vaSpread1_->sheet();
    const int r = vaSpread1_->activeRow();
    if (e->key() == Qt::Key_F9 && r >= 2 && sh.maxRows() >= 2) {
      *islendi = true;
      ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
      sh.setText(r, 1, sh.text(r, 1));  // the row's own province keeps its districts
      for (int c = 2; c <= 4; ++c) sh.setText(r, c, sh.text(r - 1, c));
      return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && r == sh.maxRows() &&
        vaSpread1_->activeCol() == kSutun) {
      sh.appendRow();
      ilce_Yukle(sh.maxRows());
    }
  });
}

// ---- reference lists -----------------------------------------------------------------------------

void Form_Hizmet_Cetveli::Gorev_yukle() {
  gorevler_.clear();
  for (const QString& g : SabitListeleri::GorevKodlari(durum().SabitDb, durum().AktifGorevGrubu)) gorevler_ << g.left(10);
  ayrilislar_.clear();
  for (const QString& a : SabitListeleri::TanimAciklamalari(durum().SabitDb, QStringLiteral("Ayrılma"))) ayrilislar_ << a.left(30);
  auto& s = vaSpread1_->sheet();
  s.setFormat(CellRange::column(4), CellFormat::combo(gorevler_, true));
  s.setFormat(CellRange::column(14), CellFormat::combo(ayrilislar_, true));
}

void Form_Hizmet_Cetveli::il_Yukle() {
  iller_ = QStringList{QStringLiteral(" ")};
  for (const SabitListeleri::Il& il : SabitListeleri::Iller(durum().SabitDb)) {
    while (iller_.size() < il.kod) iller_ << QStringLiteral(" ");
    if (il.kod >= 1 && iller_.size() == il.kod) iller_ << il.adi;
  }
  vaSpread1_->sheet().setFormat(CellRange::column(1), CellFormat::combo(iller_, true));
  vaSpread1_->sheet().setFormat(CellRange::column(2), CellFormat::combo({QStringLiteral(" ")}, true));
}

void Form_Hizmet_Cetveli::ilce_Yukle(int satir) {
  auto& s = vaSpread1_->sheet();
  if (satir < 1 || satir > s.maxRows()) return;
  QStringList ilceler{QStringLiteral(" ")};
  const int kod = int(iller_.indexOf(s.text(satir, 1).trimmed()));
  if (kod > 0) ilceler << SabitListeleri::Ilceler(durum().SabitDb, kod);
  s.setFormat(CellRange::cell(satir, 2), CellFormat::combo(ilceler, true));
}

// ---- showing a teacher ------------------------------------------------------------------------------

void Form_Hizmet_Cetveli::EnAzBirSatir() {
  auto& s = vaSpread1_->sheet();
  if (s.maxRows() == 0) {
    s.setMaxRows(1);
    ilce_Yukle(1);
  }
}

void Form_Hizmet_Cetveli::Temizle1() {
  W_Hc_Dosya_No_->clear();
  KartYaz(std::nullopt);
  w_fotograf_->clear();
}

void Form_Hizmet_Cetveli::KartYaz(const std::optional<H::OgretmenKarti>& kart) {
  const H::OgretmenKarti k = kart.value_or(H::OgretmenKarti{});
  w_ogrenim_durumu_ilk_->setCurrentIndex(int(ogrenimler().indexOf(k.ogrenimIlk)));
  w_ogrenim_deg_->setText(k.ogrenimDegisikligi);
  tarihYaz(w_ogrenim_deg_tarihi_, k.ogrenimTarihi);
  tarihYaz(w_son_aylik_tar_, k.sonAylikTarihi);
  w_borc_kanun_no_->setText(k.borcKanunNo);
  w_borc_kanun_sure_->setText(k.borcKanunSure);
  tarihYaz(w_kes_iade_tarih_, k.kesintiIadeTarihi);
  tarihYaz(w_onceden_aylik_tar_, k.oncedenAylikTarihi);
  tarihYaz(w_hizmet_ihya_tarih_, k.hizmetIhyaTarihi);
}

void Form_Hizmet_Cetveli::ResimGoster(const QString& anahtar) {
  w_fotograf_->clear();
  w_fotograf_->setToolTip(QString());
  const std::optional<Personel::PersonelGenel> p = H::AnahtarPersoneli(durum().donem, anahtar);
  if (!p) return;
  // Read through the door of the shared folders: what it refuses is named on the picture's place.
  QString hata;
  QPixmap resim;
  if (resim.loadFromData(Personel::ResimVerisi(durum().donem, p->Per_Sira_No, &hata)))
    w_fotograf_->setPixmap(resim.scaled(w_fotograf_->size(), Qt::KeepAspectRatio));
  w_fotograf_->setToolTip(hata);
}

void Form_Hizmet_Cetveli::SatirYaz(int satir, const H::HizmetSatiri& h) {
  auto& s = vaSpread1_->sheet();
  s.setText(satir, 1, h.il);
  ilce_Yukle(satir);
  const QString metinler[] = {h.ilce,   h.gorevYeri, h.gorev,   h.derece, h.kademe,     h.gosterge,
                              h.yevmiye, h.emDerece, h.emKademe, h.tutar,  h.baslama,    h.bitis,
                              h.ayrilis, h.belgeCinsi, h.ayrilisTarihi, h.onaySayisi};
  for (int c = 2; c <= kSutun; ++c) s.setText(satir, c, metinler[c - 2]);
}

void Form_Hizmet_Cetveli::SatirlariYaz(const QList<H::HizmetSatiri>& satirlar) {
  auto& s = vaSpread1_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  s.setMaxRows(int(satirlar.size()));
  for (int i = 0; i < satirlar.size(); ++i) SatirYaz(i + 1, satirlar.at(i));
  if (!satirlar.isEmpty()) W_Hc_Dosya_No_->setText(satirlar.last().dosyaNo);
  EnAzBirSatir();
}

void Form_Hizmet_Cetveli::HizmetTablo(const QString& anahtar) {
  const QString k = anahtar.trimmed();
  if (k.isEmpty()) return;
  Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:HizmetTablo"), [&] {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    for (QPushButton* b : gezinme_) b->setEnabled(true);
    W_Hizmet_Sil_->setEnabled(true);
    Temizle1();
    W_Hc_Mebsis_No_->setText(k);
    const std::optional<H::OgretmenKarti> kart = H::KartAnahtarla(qoz_, k);
    if (kart) {
      W_Hc_Ad_->setText(kart->ad);
      W_Hc_Soyad_->setText(kart->soyad);
    } else if (const auto p = H::AnahtarPersoneli(durum().donem, k)) {
      // A teacher without a card yet: the names of the key's own person.
      W_Hc_Ad_->setText(p->Per_Ad.trimmed());
      W_Hc_Soyad_->setText(p->Per_Soyad.trimmed());
    } else {
      W_Hc_Ad_->clear();
      W_Hc_Soyad_->clear();
    }
    KartYaz(kart);
    ResimGoster(k);
    SatirlariYaz(H::SatirlarAnahtarla(qoz_, k));
    davranis_->setChanged(false);
  });
}

void Form_Hizmet_Cetveli::HizmetGoster(const QString& ad, const QString& soyad) {
  Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:HizmetGoster"), [&] {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    for (QPushButton* b : gezinme_) b->setEnabled(true);
    W_Hizmet_Sil_->setEnabled(true);
    Temizle1();
    // The key belongs to this lookup alone: the person of these names in the month, else the card.
    QString anahtar = H::AdlaPersonelAnahtari(durum().donem, ad, soyad);
    std::optional<H::OgretmenKarti> kart;
    if (!ad.trimmed().isEmpty() && !soyad.trimmed().isEmpty()) kart = H::KartAdla(qoz_, ad, soyad);
    if (anahtar.isEmpty() && kart) anahtar = kart->anahtar;
    W_Hc_Mebsis_No_->setText(anahtar);
    KartYaz(kart);
    ResimGoster(anahtar);
    if (ad.trimmed().isEmpty() || soyad.trimmed().isEmpty()) {
      EnAzBirSatir();
      return;
    }
    SatirlariYaz(H::SatirlarAdla(qoz_, ad, soyad));
    davranis_->setChanged(false);
  });
}

void Form_Hizmet_Cetveli::PersonelSec() {
  if (!DegisiklikSor()) return;
  FrmPersonelAjanda secici(durum().donem, this);
  ui::execModal(secici);
  if (!secici.secim()) return;  // Esc: the shown teacher stays
  const AjandaSecimi& s = *secici.secim();
  const QString anahtar = s.mebsisNo.trimmed().isEmpty() ? QString::number(s.no) : s.mebsisNo.trimmed();
  HizmetTablo(anahtar);
  if (!H::KartAnahtarla(qoz_, anahtar)) {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    W_Hc_Ad_->setText(s.ad);
    W_Hc_Soyad_->setText(s.soyad);
  }
}

// ---- editing ------------------------------------------------------------------------------------------

void Form_Hizmet_Cetveli::HucreDegisti(int col, int row) {
  davranis_->markChanged();
  auto& s = vaSpread1_->sheet();
  if (col == 1) ilce_Yukle(row);
  // Eight digits typed into a date column become the date.
  if (col == 12 || col == 13 || col == 16) {
    const QString t = s.text(row, col).trimmed();
    if (t.size() == 8 && !t.contains(u'.')) s.setText(row, col, H::tarih_girisi_kontrol(t));
  }
  const QString bas = s.text(row, 12).trimmed(), bit = s.text(row, 13).trimmed();
  if ((col == 12 || col == 13) && H::Turkce_Tarih(bas) && H::Turkce_Tarih(bit)) {
    const QDate b = QDate::fromString(bas, QStringLiteral("dd.MM.yyyy"));
    const QDate e = QDate::fromString(bit, QStringLiteral("dd.MM.yyyy"));
    if (e < b) ui::showMessage({kBitisHatali, QStringLiteral("Hatalı Giriş"), ui::Icon::None, ui::Buttons::Ok}, this);
  }
}

void Form_Hizmet_Cetveli::SatirSilSor(int row) {
  if (!davranis_->requireWriteRight()) return;
  if (ui::showMessage({QStringLiteral("Üzerinde Bulunduğunuz Bu Satırı Silmek İstiyor musunuz?"),
                       QStringLiteral("Satır Silme Onayı"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No},
                      this) != ui::Answer::Yes)
    return;
  auto& s = vaSpread1_->sheet();
  s.deleteRows(row);
  s.appendRow();
  ilce_Yukle(s.maxRows());
  vaSpread1_->setActiveCell(qMin(row, s.maxRows()), 1);
  davranis_->markChanged();
}

QList<H::HizmetSatiri> Form_Hizmet_Cetveli::Satirlar() const {
  QList<H::HizmetSatiri> l;
  const auto& s = vaSpread1_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r) {
    H::HizmetSatiri h;
    QString* alanlar[] = {&h.il,      &h.ilce,    &h.gorevYeri, &h.gorev,   &h.derece,     &h.kademe,
                          &h.gosterge, &h.yevmiye, &h.emDerece, &h.emKademe, &h.tutar,     &h.baslama,
                          &h.bitis,   &h.ayrilis, &h.belgeCinsi, &h.ayrilisTarihi, &h.onaySayisi};
    for (int c = 1; c <= kSutun; ++c) *alanlar[c - 1] = s.text(r, c).trimmed();
    h.dosyaNo = W_Hc_Dosya_No_->text().trimmed();
    h.ad = W_Hc_Ad_->text().trimmed();
    h.soyad = W_Hc_Soyad_->text().trimmed();
    l << h;
  }
  return l;
}

H::OgretmenKarti Form_Hizmet_Cetveli::Kart() const {
  H::OgretmenKarti k;
  k.anahtar = W_Hc_Mebsis_No_->text().trimmed();
  k.ad = W_Hc_Ad_->text().trimmed();
  k.soyad = W_Hc_Soyad_->text().trimmed();
  k.ogrenimIlk = w_ogrenim_durumu_ilk_->currentIndex() >= 0 ? w_ogrenim_durumu_ilk_->currentText() : QString();
  k.ogrenimDegisikligi = w_ogrenim_deg_->text().trimmed();
  k.ogrenimTarihi = tarihOku(w_ogrenim_deg_tarihi_);
  k.sonAylikTarihi = tarihOku(w_son_aylik_tar_);
  k.borcKanunNo = w_borc_kanun_no_->text().trimmed();
  k.borcKanunSure = w_borc_kanun_sure_->text().trimmed();
  k.kesintiIadeTarihi = tarihOku(w_kes_iade_tarih_);
  k.oncedenAylikTarihi = tarihOku(w_onceden_aylik_tar_);
  k.hizmetIhyaTarihi = tarihOku(w_hizmet_ihya_tarih_);
  return k;
}

bool Form_Hizmet_Cetveli::KayitTus() {
  if (!davranis_->requireWriteRight()) return false;
  const H::OgretmenKarti kart = Kart();
  if (kart.anahtar.isEmpty()) {
    ui::warning(H::kBosAnahtar, QStringLiteral("Uyarı"), this);
    return false;
  }
  for (ui::MaskedDateEdit* t : {w_ogrenim_deg_tarihi_, w_son_aylik_tar_, w_kes_iade_tarih_, w_onceden_aylik_tar_,
                                w_hizmet_ihya_tarih_})
    if (!t->passesLeaveTest()) {
      ui::showMessage({ui::MaskedDateEdit::kWrongDateText, ui::MaskedDateEdit::kWrongDateTitle}, this);
      t->setFocus();
      return false;
    }
  bool tamam = false;
  Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:Qoz_Kaydet"), [&] {
    // The key of another teacher's card is never taken over without asking.
    if (const auto sahibi = H::KartAnahtarla(qoz_, kart.anahtar);
        sahibi && (sahibi->ad.compare(kart.ad, Qt::CaseInsensitive) != 0 ||
                   sahibi->soyad.compare(kart.soyad, Qt::CaseInsensitive) != 0)) {
      const QString soru = QStringLiteral("%1 Mebsis Numarası %2 %3 adına kayıtlıdır. %4 %5 için yazılan hizmet "
                                          "satırları bu numaranın satırlarının yerine kaydedilsin mi?")
                               .arg(kart.anahtar, sahibi->ad, sahibi->soyad, kart.ad, kart.soyad);
      if (ui::showMessage({soru, QStringLiteral("Uyarı"), ui::Icon::Warning, ui::Buttons::YesNo, ui::Answer::No},
                          this) != ui::Answer::Yes)
        return;
    }
    H::QozKaydet(qoz_, kart, Satirlar());
    tamam = true;
  }, Komut::HataDavranisi::Uyari, this);
  if (tamam) davranis_->setChanged(false);
  return tamam;
}

bool Form_Hizmet_Cetveli::DegisiklikSor() { return davranis_->confirmLeave(); }

void Form_Hizmet_Cetveli::Git(int yon) {
  if (!DegisiklikSor()) return;
  QStringList anahtarlar;
  Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:Gezinme"), [&] { anahtarlar = H::KartAnahtarlari(qoz_); });
  if (anahtarlar.isEmpty()) return;
  const QString simdiki = W_Hc_Mebsis_No_->text().trimmed();
  int i = -1;
  for (int j = 0; j < anahtarlar.size(); ++j)
    if (anahtarlar.at(j).compare(simdiki, Qt::CaseInsensitive) >= 0) {
      i = j;
      break;
    }
  const bool tam = i >= 0 && anahtarlar.at(i).compare(simdiki, Qt::CaseInsensitive) == 0;
  int hedef = 0;
  switch (yon) {
    case -2: hedef = 0; break;
    case 2: hedef = int(anahtarlar.size()) - 1; break;
    case -1:
      if (i < 0) i = int(anahtarlar.size());
      hedef = i - 1;
      if (hedef < 0) return;  // before the first card: the screen stays
      break;
    default:
      hedef = i < 0 ? int(anahtarlar.size()) : (tam ? i + 1 : i);
      if (hedef >= anahtarlar.size()) return;  // past the last card: the screen stays
      break;
  }
  HizmetTablo(anahtarlar.at(hedef));
}

void Form_Hizmet_Cetveli::BaslamayaGoreSirala() {
  if (!ui::askYesNo(QStringLiteral("Girmiş olduğunuz şu anki bilgileriniz bu işlemle göreve başlama tarihine göre "
                                   "sıralanacaktır..Devam etmek istiyor musunuz?"),
                    QString(), ui::Answer::Yes, this))
    return;
  const QString k = W_Hc_Mebsis_No_->text().trimmed();
  if (!k.isEmpty())
    Komut::Calistir(QStringLiteral("Form_Hizmet_Cetveli:Command11_Click"), [&] {
      const auto kart = H::KartAnahtarla(qoz_, k);
      if (kart) {
        W_Hc_Ad_->setText(kart->ad);
        W_Hc_Soyad_->setText(kart->soyad);
        KartYaz(kart);
      }
      SatirlariYaz(H::SatirlarAnahtarla(qoz_, k, true));
    });
  EnAzBirSatir();
  for (QPushButton* b : gezinme_) b->setEnabled(true);
  W_Hizmet_Sil_->setEnabled(true);
  davranis_->markChanged();
}

void Form_Hizmet_Cetveli::SureleriGoster() {
  auto& s = vaSpread2_->sheet();
  s.setMaxRows(0);
  const QString k = W_Hc_Mebsis_No_->text().trimmed();
  bool hatali = false;
  if (!k.isEmpty()) {
    const QList<H::HizmetSatiri> l = H::SatirlarAnahtarla(qoz_, k);
    s.setMaxRows(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
      const H::HizmetSatiri& h = l.at(i);
      s.setTexts(i + 1, 1, {h.il, h.ilce, h.gorevYeri, h.gorev, h.baslama, h.bitis});
      if (const auto sure = H::SureHesapla(h.baslama, h.bitis)) {
        s.setText(i + 1, 7, QString::number(sure->yil));
        s.setText(i + 1, 8, QString::number(sure->ay));
      } else if (!h.baslama.isEmpty() && !h.bitis.isEmpty()) {
        hatali = true;
      }
    }
  }
  if (s.maxRows() == 0) s.setMaxRows(1);
  ui::showPanel(fraSure_, Command12_);
  if (hatali) ui::showMessage({H::kHataliSure, QStringLiteral("Uyarı"), ui::Icon::None, ui::Buttons::Ok}, this);
}

void Form_Hizmet_Cetveli::ListeAl() {
  const H::Imzalar im{wamir_->text(), wsef_->text(), wdolduran_->text()};
  H::OnayDosyasiYaz(durum().ProgramYolu, im);
  fraImza_->hide();
  const auto baslik = H::resmiform_A(durum().donem, qoz_, W_Hc_Mebsis_No_->text(), W_Hc_Ad_->text(),
                                     W_Hc_Soyad_->text(), im, QDate::currentDate());
  if (!baslik) {
    ui::warning(QStringLiteral("Bu öğretmenin hizmet cetveli kaydı bulunamadı. Lütfen önce bilgileri kaydediniz."),
                QStringLiteral("Uyarı"), this);
    return;
  }
  Personel::AR_S_HIZMET2 belge(*baslik, Satirlar());
  rpt::ReportViewer::exec(belge, this);
}
