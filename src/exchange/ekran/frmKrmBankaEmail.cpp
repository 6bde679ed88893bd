#include "exchange/ekran/frmKrmBankaEmail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "bank/ArBankaOzelListeleri.h"
#include "bank/BankaRaporu.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/GridGorunumu.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "exchange/ekran/EpostaKutulari.h"
#include "exchange/ekran/Frm_EMailProperties.h"
#include "exchange/ekran/Frm_TopluEMail.h"
#include "exchange/ekran/PostaFormu.h"
#include "exchange/ekran/frmKrmTopluEmailGirisi.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/text/Regional.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/ProgressPicture.h"
#include "shell/GeciciKlasor.h"
#include "exchange/EpostaBanka.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

using EpostaKutulari::cerceve;
using EpostaKutulari::kutu;

frmKrmBankaEmail::frmKrmBankaEmail(const EkranHaklari& haklar, QWidget* sahip)
    : frmKrmBankaEmail(haklar, sahip, kAd, kBaslik, -1) {}

frmKrmBankaEmail::frmKrmBankaEmail(const EkranHaklari& haklar, QWidget* sahip, const QString& ad,
                                   const QString& baslik, int bankaKodu)
    : KurumPostaPenceresi(sahip),
      haklar_(haklar),
      bankaKodu_(bankaKodu),
      bankalar_(std::make_unique<Sheet>()),
      email_(std::make_unique<Sheet>()),
      bilgi_(std::make_unique<Sheet>()) {
  setObjectName(ad);
  setWindowTitle(genelmodule::FormCaption(baslik));
  durum().TopluKurumModu = true;  // a form over all institutions; the menu dispatcher clears it

  // Left: the institutions, and the branches shown over them.
  solSayfalar_ = new QStackedWidget(this);
  Komut::Calistir(QStringLiteral("frmKrmBankaEmail:KurumYukle"), [this] { panel_.KurumYukle(durum().SabitDb); });
  kurum_ = new mvx::liste::KurumSecimCercevesi(panel_.secim(), {}, solSayfalar_);
  kurum_->izgara()->setObjectName(QStringLiteral("vspKurumlar"));
  panel_.kurumlar().setColHidden(Banka::KurumSecimi::kEmail, true);
  kurum_->yenile();
  solSayfalar_->addWidget(kurum_);

  fraBanka = cerceve(solSayfalar_, QStringLiteral("fraBanka"), QStringLiteral("Banka Seçimi"));
  vspBankalar_ = new GridView(fraBanka);
  vspBankalar_->setObjectName(QStringLiteral("vspBankalar"));
  bankaSecimi_ = std::make_unique<mvx::liste::ListeSecimi>(*bankalar_, bSec);
  bankaSecimi_->setSiralanabilirSonSutun(0);  // sorted below, filler rows kept at the bottom
  {
    Sheet& s = *bankalar_;
    Sheet::UpdateBatch toplu(s);
    s.setMaxCols(bankaKodu_ >= 0 ? bSubeKodu : bEmail);
    s.setTexts(0, 1,
               {QStringLiteral("Sıra No"), QStringLiteral("Banka Adı ve Şubesi"), QStringLiteral("Seç"),
                QStringLiteral("Banka Adı"), QStringLiteral("Banka Şubesi"), QStringLiteral("Dosya Adı"),
                QStringLiteral("email")});
    if (bankaKodu_ >= 0) {
      s.setText(0, bSubeKodu, QStringLiteral("Saymanlık Şube Kodu"));
      s.setFormat(CellRange::column(bSubeKodu), CellFormat::staticText());
    }
    s.setFormat(CellRange::column(bNo), CellFormat::staticText().aligned(Qt::AlignRight));
    for (int c : {int(bAdSube), int(bBankaAdi), int(bSubesi), int(bDosyaAdi), int(bEmail)})
      s.setFormat(CellRange::column(c), CellFormat::staticText());
    s.setColHidden(bNo, true);
    s.setColWidth(bAdSube, 30);
    s.setColWidth(bSec, 4);
    s.setColWidth(bEmail, 26);
  }
  new mvx::liste::ListeSecimBaglayici(vspBankalar_, *bankaSecimi_);
  connect(vspBankalar_, &GridView::gotFocus, vspBankalar_, [this] { INFRA::GridHeaderHighlight(*vspBankalar_); });
  connect(vspBankalar_, &GridView::lostFocus, vspBankalar_, [this] { INFRA::GridHeaderNormal(*vspBankalar_); });
  connect(vspBankalar_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    if (satir == 0 && sutun >= 1 && sutun <= bEmail && subeSayisi_ > 1) bankalar_->sortRows({{sutun}}, 1, subeSayisi_);
  });
  static_cast<QVBoxLayout*>(fraBanka->layout())->addWidget(vspBankalar_, 1);
  auto* bankaAlt = new QHBoxLayout;
  bankaAlt->addStretch(1);
  cmdBankaIsaret = mvx::ui::namedButton(fraBanka, QStringLiteral("cmdBankaIsaret"), QStringLiteral("Tümü İşaretsiz"));
  cmdBankaCikis = mvx::ui::namedButton(fraBanka, QStringLiteral("cmdBankaCikis"), QStringLiteral("Çı&kış"));
  bankaAlt->addWidget(cmdBankaIsaret);
  bankaAlt->addWidget(cmdBankaCikis);
  static_cast<QVBoxLayout*>(fraBanka->layout())->addLayout(bankaAlt);
  solSayfalar_->addWidget(fraBanka);
  BankalariYukle();

  // Right: the documents, the pay kinds, the differences and the dates.
  QGroupBox* belgeler = cerceve(this, QStringLiteral("fraBelgeler"), QStringLiteral("Gönderilecekler"));
  chk_Liste = kutu(belgeler, QStringLiteral("chk_Liste"), QStringLiteral("Banka Listesi"), true);
  chk_Format = kutu(belgeler, QStringLiteral("chk_Format"), QStringLiteral("Banka Dosyası (Banka Formatı)"));
  chk_Icmal = kutu(belgeler, QStringLiteral("chk_Icmal"), QStringLiteral("İcmal Liste"));
  QGroupBox* maas = cerceve(this, QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  Chk_Maas = kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), true);
  Chk_Kistel = kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"));
  Chk_Terfi = kutu(maas, QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi Dahil"));
  chk_Ogi = kutu(maas, QStringLiteral("chk_Ogi"), QStringLiteral("Özel Gider İndirimi"));
  chk_EkDers = kutu(maas, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"));
  chk_Fark = kutu(maas, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  Cmb_Fark = new QListWidget(maas);
  Cmb_Fark->setObjectName(QStringLiteral("Cmb_Fark"));
  Cmb_Fark->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 6);
  maas->layout()->addWidget(Cmb_Fark);
  Komut::Calistir(QStringLiteral("frmKrmBankaEmail:FarkAylariniDoldur"),
                  [this] { genelmodule::FarkAylariniDoldur(*Cmb_Fark, durum().donem); });
  QGroupBox* genel = fraGenel = cerceve(this, QStringLiteral("fraGenel"), QString());
  auto* tarihSatiri = new QHBoxLayout;
  tarihSatiri->addWidget(new QLabel(QStringLiteral(" İşlem Tarihi"), genel));
  txtTarih = new mvx::ui::MaskedDateEdit(genel);
  txtTarih->setObjectName(QStringLiteral("txtTarih"));
  txtTarih->setDate(QDate::currentDate());
  tarihSatiri->addWidget(txtTarih);
  static_cast<QVBoxLayout*>(genel->layout())->addLayout(tarihSatiri);
  auto* odemeSatiri = new QHBoxLayout;
  odemeSatiri->addWidget(new QLabel(QStringLiteral(" Ödeme Türü"), genel));
  txtOdemeTuru = new QLineEdit(QStringLiteral("Maaş"), genel);
  txtOdemeTuru->setObjectName(QStringLiteral("txtOdemeTuru"));
  odemeSatiri->addWidget(txtOdemeTuru);
  static_cast<QVBoxLayout*>(genel->layout())->addLayout(odemeSatiri);
  Check1 = kutu(genel, QStringLiteral("Check1"), QStringLiteral("Bordro no'yu otomatik arttır."));

  Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("Bankalara &Email Gönder"));
  cmdHalkBank = mvx::ui::namedButton(this, QStringLiteral("cmdHalkBank"), QStringLiteral("HalkBank"));
  Command1 = mvx::ui::namedButton(this, QStringLiteral("Command1"), QStringLiteral("Banka Seçimi"));
  Command2 = mvx::ui::namedButton(this, QStringLiteral("Command2"), QStringLiteral("&Bankalara Email İşleme"));
  cmdEmailOzellikleri =
      mvx::ui::namedButton(this, QStringLiteral("cmdEmailOzellikleri"), QStringLiteral("&Email Özellikleri"));
  cmdOnay = mvx::ui::namedButton(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));

  // Progress: the bank bar over the institution and document bars.
  fraIslemEkrani = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  fraIslemEkrani->setObjectName(QStringLiteral("fraIslemEkranı"));
  PostaFormu::ustIlerlemeEkle(fraIslemEkrani, lblBankaIsmi, QStringLiteral("lblBankaIsmi"),
                              QStringLiteral("Banka Bilgisi"), PicBankaStatus, QStringLiteral("PicBankaStatus"));

  auto* sag = new QVBoxLayout;
  sag->addWidget(Command1);
  sag->addWidget(belgeler);
  sag->addWidget(maas);
  sag->addWidget(genel);
  sag->addStretch(1);
  auto* ust = new QHBoxLayout;
  ust->addWidget(solSayfalar_, 3);
  ust->addLayout(sag, 2);
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* d : {cmdOnay, cmdEmailOzellikleri, Command2}) dugmeler->addWidget(d);
  dugmeler->addStretch(1);
  for (QPushButton* d : {cmdHalkBank, Yazdir, Cmd_Cikis}) dugmeler->addWidget(d);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addWidget(fraIslemEkrani);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(Qt::Key_F7, Yazdir);
  connect(Yazdir, &QPushButton::clicked, this, &frmKrmBankaEmail::Yazdir_Click);
  connect(cmdHalkBank, &QPushButton::clicked, this, &frmKrmBankaEmail::cmdHalkBank_Click);
  connect(Command1, &QPushButton::clicked, this, [this] { solSayfalar_->setCurrentWidget(fraBanka); });
  connect(cmdBankaCikis, &QPushButton::clicked, this, [this] { solSayfalar_->setCurrentWidget(kurum_); });
  // The caption names the next action; the first click unticks every branch.
  connect(cmdBankaIsaret, &QPushButton::clicked, this, [this] {
    const bool isaretle = cmdBankaIsaret->text() != QStringLiteral("Tümü İşaretsiz");
    cmdBankaIsaret->setText(isaretle ? QStringLiteral("Tümü İşaretsiz") : QStringLiteral("Tümü İşaretli"));
    bankaSecimi_->tumunuIsaretle(isaretle);
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    auto* f = new frmKrmTopluEmailGirisi(1, haklar_, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    connect(f, &frmKrmTopluEmailGirisi::Kaydedildi, this, &frmKrmBankaEmail::BankalariYukle);
    f->show();
  });
  connect(cmdEmailOzellikleri, &QPushButton::clicked, this, [this] { Frm_EMailProperties::Goster(haklar_, this); });
  connect(cmdOnay, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::close);
  postaGosterici_ = [this](const QList<Banka::EPostaAlicisi>& alicilar, QWidget* s) {
    Frm_TopluEMail::Goster(alicilar, haklar_, s);
  };
  onizleyici_ = [](std::unique_ptr<rpt::Report> rapor, QWidget* s) { rpt::ReportViewer::showReport(std::move(rapor), s); };
}

frmKrmBankaEmail::~frmKrmBankaEmail() { vspBankalar_->disconnect(this); }

Sheet& frmKrmBankaEmail::vspBankalar() const { return *bankalar_; }
Sheet& frmKrmBankaEmail::vspEmail() const { return *email_; }
Sheet& frmKrmBankaEmail::vspBilgi() const { return *bilgi_; }

void frmKrmBankaEmail::BankalariYukle() {
  Komut::Calistir(QStringLiteral("frmKrmBankaEmail:BankalariYukle"), [this] {
    Sheet& s = *bankalar_;
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    for (const Eposta::BankaSubePostasi& p : Eposta::BankaSubePostalari(durum().SabitDb, bankaKodu_)) {
      const int r = bankaSecimi_->satirEkle(true);
      s.setText(r, bNo, mvx::text::formatGeneral(Para(p.no)));
      s.setText(r, bAdSube, p.adSube);
      s.setText(r, bBankaAdi, p.bankaAdi);
      s.setText(r, bSubesi, p.subesi);
      s.setText(r, bDosyaAdi, p.dosyaAdi);
      s.setText(r, bEmail, p.adres);
      if (bankaKodu_ >= 0) s.setText(r, bSubeKodu, p.subeKodu);
    }
    subeSayisi_ = s.maxRows();
    // Filler rows: no branch and no tick box.
    if (subeSayisi_ < kEnAzSatir) {
      s.setMaxRows(kEnAzSatir);
      const CellRange dolgu = CellRange::block(subeSayisi_ + 1, bSec, kEnAzSatir, bSec);
      s.setFormat(dolgu, CellFormat::staticText());
      s.setLocked(dolgu, true);
    }
  });
}

Eposta::SubeBari frmKrmBankaEmail::bankaBari() {
  return [this](const QString& metin, double oran) {
    lblBankaIsmi->setText(metin);
    PicBankaStatus->drawProgress(oran);
  };
}

void frmKrmBankaEmail::bankaBariniSifirla() {
  lblBankaIsmi->setText(QStringLiteral("Banka Bilgisi"));
  PicBankaStatus->drawProgress(0);
}

Eposta::BankaPostaSecenekleri frmKrmBankaEmail::secenekler() const {
  Eposta::BankaPostaSecenekleri s;
  s.maas.maas = Chk_Maas->isChecked();
  s.maas.kistel = Chk_Kistel->isChecked();
  s.maas.terfi = Chk_Terfi->isChecked();
  s.maas.ekDers = chk_EkDers->isChecked();
  s.maas.agi = chk_Ogi->isChecked();
  s.maas.fark = chk_Fark->isChecked();
  for (int i = 0; i < Cmb_Fark->count(); ++i)
    if (Cmb_Fark->item(i)->isSelected()) s.maas.farkNumaralari << genelmodule::FarkAyiNo(Cmb_Fark->item(i)->text());
  s.liste = chk_Liste->isChecked();
  s.icmal = chk_Icmal->isChecked();
  s.bankaDosyasi = chk_Format->isChecked();
  s.odemeTuru = txtOdemeTuru->text();
  s.tarih = txtTarih->maskedText();
  s.bordroNoArttir = Check1->isChecked();
  return s;
}

QList<Eposta::BankaSubePostasi> frmKrmBankaEmail::isaretliSubeler() const {
  QList<Eposta::BankaSubePostasi> l;
  const Sheet& s = *bankalar_;
  for (int r = 1; r <= std::min(subeSayisi_, s.maxRows()); ++r) {
    if (s.text(r, bSec).trimmed() != QStringLiteral("1")) continue;
    l.append({qint32(MGenel::NullToCurrency(s.text(r, bNo)).toLongBankers()), s.text(r, bAdSube), s.text(r, bBankaAdi),
              s.text(r, bSubesi), s.text(r, bDosyaAdi), s.text(r, bEmail),
              s.maxCols() >= bSubeKodu ? s.text(r, bSubeKodu) : QString()});
  }
  return l;
}

void frmKrmBankaEmail::Yazdir_Click() {
  const Eposta::BankaPostaSecenekleri s = secenekler();
  const QList<Eposta::BankaSubePostasi> subeler = isaretliSubeler();
  const QList<mvx::liste::KurumDongusu::Kurum> kurumlar = panel_.isaretliKurumlar();
  const QString klasor = klasor_.isEmpty() ? Kabuk::GeciciKlasor() : klasor_;
  email_->setMaxCols(eKonu);
  email_->setMaxRows(0);
  Eposta::PostaHazirligi sonuc;
  fraIslemEkrani->calistir(Yazdir, [&] {
    sonuc = Eposta::BankaSubeleriniHazirla(durum().donem, subeler, kurumlar, s, klasor, bordroNoSayaci_, *fraIslemEkrani,
                                           bankaBari());
    return true;
  });
  bankaBariniSifirla();
  if (sonuc.iptalEdildi) return;
  for (const Banka::EPostaAlicisi& a : std::as_const(sonuc.alicilar)) {
    const int r = email_->maxRows() + 1;
    email_->setMaxRows(r);
    email_->setText(r, eAd, a.ad);
    email_->setText(r, eAdres, a.adres);
    email_->setText(r, eDosya, a.dosya);
    email_->setText(r, eKonu, a.aciklama);
  }
  PostaFormu::notlariUyar(this, QStringLiteral("Aşağıdakiler için e-posta gönderilmeyecek:\n"), sonuc.gonderilmeyenler,
                          QStringLiteral("Aşağıdaki kurumlar işlenemedi:\n"), sonuc.atlananKurumlar);
  if (sonuc.alicilar.isEmpty()) return;
  if (postaGosterici_) postaGosterici_(sonuc.alicilar, this);
}

void frmKrmBankaEmail::cmdHalkBank_Click() {
  const Eposta::BankaPostaSecenekleri s = secenekler();
  const QList<Eposta::BankaSubePostasi> subeler = isaretliSubeler();
  const QList<mvx::liste::KurumDongusu::Kurum> kurumlar = panel_.isaretliKurumlar();
  email_->setMaxRows(0);
  Eposta::HalkToplamaSonucu sonuc;
  fraIslemEkrani->calistir(cmdHalkBank, [&] {
    sonuc = Eposta::HalkBankasiSatirlari(durum().donem, subeler, kurumlar, s.maas, *bilgi_, *fraIslemEkrani,
                                         bankaBari());
    return true;
  });
  bankaBariniSifirla();
  if (sonuc.iptalEdildi) return;
  if (!sonuc.atlananKurumlar.isEmpty())
    mvx::ui::warning(QStringLiteral("Aşağıdaki kurumlar işlenemedi:\n") + sonuc.atlananKurumlar.join(u'\n'), QString(),
                     this);
  if (bilgi_->maxRows() == 0) return;
  if (!sonuc.hesapsizlar.isEmpty() &&
      mvx::ui::showMessage({sonuc.hesapsizlar.join(QStringLiteral("\n\n")) +
                                QStringLiteral("\n\nListe bu kişilerin hesap numarası boş olarak yine de hazırlansın mı?"),
                            QString(), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                           this) != mvx::ui::Answer::Yes)
    return;
  // The chosen institution's list heading, the form's date and payment kind; each row carries its
  // own institution's firm code and account.
  Banka::BankaListesiBaskisi baski;
  const Donem& donem = durum().donem;
  baski.kurumAdi = donem.KurumAdi;
  baski.ay = donem.Ay;
  baski.yil = donem.yil();
  baski.tarih = s.tarih;
  baski.odemeTuru = s.odemeTuru.trimmed();
  auto rapor = std::make_unique<Banka::ArBankaListesiHalkBankasi>(*bilgi_, baski, true);
  rapor->run();
  if (onizleyici_) onizleyici_(std::move(rapor), this);
}

void frmKrmBankaEmail::changeEvent(QEvent* olay) {
  KurumPostaPenceresi::changeEvent(olay);
  // Each activation numbers the Ziraat files of the next run from 1 again.
  if (olay->type() == QEvent::ActivationChange && isActiveWindow()) bordroNoSayaci_ = 0;
}

void frmKrmBankaEmail::showEvent(QShowEvent* olay) {
  bordroNoSayaci_ = 0;
  KurumPostaPenceresi::showEvent(olay);
}
