#include "bulk/ekran/Form_Per_Nakil_Bildirimi.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/KurumKimligi.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Komut.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "common/SabitListeleri.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using NakilBildirimi::Kutular;

namespace {

const QString kBosTarih = QStringLiteral("__.__.____");

QGroupBox* grup(QWidget* ust, const QString& ad, const QString& baslik) {
  auto* g = new QGroupBox(baslik, ust);
  g->setObjectName(ad);
  return g;
}

}  // namespace

QLineEdit* Form_Per_Nakil_Bildirimi::kutuEkle(const QString& ad, bool tarih, bool sayi) {
  QLineEdit* k = tarih ? new mvx::ui::MaskedDateEdit(this) : new QLineEdit(this);
  k->setObjectName(ad);
  if (tarih) {
    static_cast<mvx::ui::MaskedDateEdit*>(k)->setLeaveTest(true);
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 14);
  }
  if (sayi) {
    // Digits and the comma only, as the older key filter let through.
    k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), k));
    k->setAlignment(Qt::AlignRight);
  }
  kutular_.insert(ad, k);
  return k;
}

Form_Per_Nakil_Bildirimi::Form_Per_Nakil_Bildirimi(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), kurumlar_(0, 2) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Personel Nakil Bildirimi")));

  fraNakil_ = new QWidget(this);
  fraNakil_->setObjectName(QStringLiteral("fraNakil"));
  auto* ana = new QGridLayout(fraNakil_);
  ana->setContentsMargins(0, 0, 0, 0);
  auto satir = [&](QFormLayout* f, const QString& etiket, QWidget* w) { f->addRow(etiket, w); };

  // ---- the person ----
  auto* fraKisi = grup(fraNakil_, QStringLiteral("fraPersonel"), QStringLiteral("Personel"));
  auto* kd = new QGridLayout(fraKisi);
  auto* tab = new mvx::ui::LetterTabBar(fraKisi);
  tab->setObjectName(QStringLiteral("TabStrip1"));
  kd->addWidget(tab, 0, 0, 1, 4);
  kd->addWidget(new QLabel(QStringLiteral(" Personel No"), fraKisi), 1, 0);
  QLineEdit* no = kutuEkle(QStringLiteral("txtPersonelSiraNo"), false, true);
  no->setMaximumWidth(no->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
  kd->addWidget(no, 1, 1);
  kd->addWidget(kutuEkle(QStringLiteral("txt_Adi_Soyadi")), 1, 2);
  kd->setColumnStretch(2, 1);
  kd->setColumnStretch(3, 2);
  ana->addWidget(fraKisi, 0, 0, 1, 4);

  auto* fraSicil = grup(fraNakil_, QStringLiteral("fraSicil"), QStringLiteral("Sicil Numaraları"));
  auto* sf = new QFormLayout(fraSicil);
  satir(sf, QStringLiteral(" Kurum"), kutuEkle(QStringLiteral("Txt_Sicil_No_Kurum")));
  satir(sf, QStringLiteral(" Emekli"), kutuEkle(QStringLiteral("Txt_Sicil_No_Emekli")));
  satir(sf, QStringLiteral(" Mebsis"), kutuEkle(QStringLiteral("txt_Mebsis")));
  satir(sf, QStringLiteral(" İlksan"), kutuEkle(QStringLiteral("txt_ilksan")));
  satir(sf, QStringLiteral(" TC.Kimlik No"), kutuEkle(QStringLiteral("txtKimlikNo")));
  satir(sf, QStringLiteral(" Vergi No"), kutuEkle(QStringLiteral("txtVergiNo")));
  satir(sf, QStringLiteral(" Sayman.No"), kutuEkle(QStringLiteral("txtSaymanlikNo")));
  satir(sf, QStringLiteral(" Öğ.Durumu"), kutuEkle(QStringLiteral("Txt_Ogrenim_Durumu")));
  // Each as wide as its longest value (measured when shown, in the font it is shown in): the
  // identity and tax numbers' eleven digits the widest.
  for (const char* ad : {"txtKimlikNo", "txtVergiNo"}) kutu(QString::fromLatin1(ad))->setMaxLength(11);
  for (const char* ad : {"Txt_Sicil_No_Kurum", "Txt_Sicil_No_Emekli", "txt_Mebsis", "txt_ilksan", "txtSaymanlikNo",
                         "Txt_Ogrenim_Durumu"})
    mvx::ui::fitWidthToCharacters(kutu(QString::fromLatin1(ad)), 11);
  ana->addWidget(fraSicil, 1, 0);

  auto* fraGorev = grup(fraNakil_, QStringLiteral("fraGorev"), QStringLiteral("Görev ve Derece"));
  auto* gd = new QGridLayout(fraGorev);
  gd->addWidget(new QLabel(QStringLiteral("Eski"), fraGorev), 0, 1, Qt::AlignCenter);
  gd->addWidget(new QLabel(QStringLiteral("Yeni"), fraGorev), 0, 2, Qt::AlignCenter);
  const struct {
    const char16_t* etiket;
    const char* eski;
    const char* yeni;
    bool tarih;
  } ciftler[] = {{u" Görevi", "txtEskiGorevi", "txtYeniGorevi", false},
                 {u" Fiili Dr/Kd", "Txt_DereceKademe_Eski", "Txt_DereceKademe_Yeni", false},
                 {u" Emekli Dr/Kd", "Txt_EDereceKademe_Eski", "Txt_EDereceKademe_Yeni", false},
                 {u" Fiili Terfi Tarihi", "txtEskiTerfiTarihi", "Txt_Terfi_Tarihi", true},
                 {u" Em.Terfi Tarihi", "txtEEskiTerfiTarihi", "Txt_ETerfi_Tarihi", true}};
  int r = 1;
  for (const auto& c : ciftler) {
    gd->addWidget(new QLabel(QString::fromUtf16(c.etiket), fraGorev), r, 0);
    gd->addWidget(kutuEkle(QString::fromLatin1(c.eski), c.tarih), r, 1);
    gd->addWidget(kutuEkle(QString::fromLatin1(c.yeni), c.tarih), r, 2);
    ++r;
  }
  gd->addWidget(new QLabel(QStringLiteral(" Kıdeme Başlama Tarihi"), fraGorev), r, 0);
  gd->addWidget(kutuEkle(QStringLiteral("Txt_Kideme_Esas_Baslama_Tarihi"), true), r++, 1);
  gd->addWidget(new QLabel(QStringLiteral(" Kıdem Yılı/Göstergesi"), fraGorev), r, 0);
  gd->addWidget(kutuEkle(QStringLiteral("Txt_Hizmet_Suresi"), false, true), r, 1);
  gd->addWidget(kutuEkle(QStringLiteral("Txt_Kidem_Gosterge"), false, true), r, 2);
  ana->addWidget(fraGorev, 1, 1);

  auto* fraAtama = grup(fraNakil_, QStringLiteral("fraAtama"), QStringLiteral("Atama Bilgileri"));
  auto* af = new QFormLayout(fraAtama);
  satir(af, QStringLiteral(" Nakil Belge No"), kutuEkle(QStringLiteral("txtNakilBelgeNo")));
  auto* yer = new QWidget(fraAtama);
  auto* yd = new QHBoxLayout(yer);
  yd->setContentsMargins(0, 0, 0, 0);
  yd->addWidget(kutuEkle(QStringLiteral("txtYeniGorevYeri")), 1);
  auto* chkKurumSec = new QPushButton(QStringLiteral("Kurum Seç"), yer);
  chkKurumSec->setObjectName(QStringLiteral("chkKurumSec"));
  yd->addWidget(chkKurumSec);
  satir(af, QStringLiteral(" Yeni Görev Yeri"), yer);
  satir(af, QStringLiteral(" Atama Tarihi"), kutuEkle(QStringLiteral("Txt_Atama_Tarihi"), true));
  satir(af, QStringLiteral(" Tebliğ Tarihi"), kutuEkle(QStringLiteral("Txt_Teblig_Tarihi"), true));
  satir(af, QStringLiteral(" Ayrılış Tarihi"), kutuEkle(QStringLiteral("Txt_Memuriyet_Ayrilis_Tarihi"), true));
  satir(af, QStringLiteral(" Yeni Gör.Ayl.Hak.Kaz.Tar."), kutuEkle(QStringLiteral("Txt_Aylik_Hak_Tarihi"), true));
  satir(af, QStringLiteral(" Kurum Adı  "), kutuEkle(QStringLiteral("txtKurumAdi")));
  satir(af, QStringLiteral(" Promasyon Durumu"), kutuEkle(QStringLiteral("TXT_PROMASYON_DURUMU")));
  ana->addWidget(fraAtama, 1, 2);

  auto* fraDiger = grup(fraNakil_, QStringLiteral("fraDiger"), QStringLiteral("Diğer Bilgiler"));
  auto* dd = new QGridLayout(fraDiger);
  // Two pairs a row; the union's name, the family and language texts are long and take a whole row.
  const struct {
    const char16_t* etiket;
    const char* ad;
    bool sayi;
    int satir, sutun, genislik;
  } digerleri[] = {{u" Sendika Adı", "txtSendikaAdi", false, 0, 0, 3},
                   {u" Lojman Tazminatı", "Txt_Lojman_Tazminati", false, 1, 2, 1},
                   {u" Yab. Dil Tazminatı", "Txt_Yabanci_Dil", false, 3, 0, 4},
                   {u" Yıllık Vergi Matrahı", "Txt_Vergi_Toplami", false, 4, 0, 1},
                   {u" Yıllık İzin Durumu", "Txt_Yillik_Izin", true, 4, 2, 1},
                   {u" Mazeret İzin Durumu", "Txt_Mazeret_Izni", true, 5, 0, 1},
                   {u" Rapor(Heyet Hariç)", "Txt_Saglik_Raporu", true, 5, 2, 1},
                   {u" Kalan İlaç Borcu", "txtKalanIlacBorcu", true, 6, 0, 1}};
  for (const auto& d : digerleri) {
    dd->addWidget(new QLabel(QString::fromUtf16(d.etiket), fraDiger), d.satir, d.sutun);
    dd->addWidget(kutuEkle(QString::fromLatin1(d.ad), false, d.sayi), d.satir, d.sutun + 1, 1, d.genislik);
  }
  // The union's name as long as the union definitions take it (fifty letters), in capitals of the
  // alphabet's mean width.
  {
    QLineEdit* sendika = kutu(QStringLiteral("txtSendikaAdi"));
    mvx::ui::fitWidthToCharacters(sendika, kSendikaAdiUzunlugu);
    const QFontMetrics olcu = sendika->fontMetrics();
    const QString harfler = QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");
    const int buyukHarfler = olcu.horizontalAdvance(harfler) * kSendikaAdiUzunlugu / int(harfler.size());
    sendika->setMinimumWidth(sendika->minimumWidth() + std::max(0, buyukHarfler - olcu.horizontalAdvance(QString(kSendikaAdiUzunlugu, u'0'))));
  }
  // The union's number with the dues it takes beside it.
  dd->addWidget(new QLabel(QStringLiteral(" Sendika No"), fraDiger), 1, 0);
  auto* sendikaNo = new QWidget(fraDiger);
  auto* snd = new QHBoxLayout(sendikaNo);
  snd->setContentsMargins(0, 0, 0, 0);
  QLineEdit* uyeNo = kutuEkle(QStringLiteral("txtSendikaNo"));
  mvx::ui::fitWidthToCharacters(uyeNo, 12);  // a member number of the union's own form
  snd->addWidget(uyeNo, 1);
  QLineEdit* aidat = kutuEkle(QStringLiteral("txtSendikaTutari"));
  aidat->setAlignment(Qt::AlignRight);
  aidat->setReadOnly(true);
  aidat->setFixedWidth(aidat->fontMetrics().horizontalAdvance(QStringLiteral("000.000,00")) + 16);
  snd->addWidget(aidat);
  dd->addWidget(sendikaNo, 1, 1);
  // The family text (marital state, the children by age) is made from the person's row and has no
  // length of its own: read only, on as many lines as it takes.
  dd->addWidget(new QLabel(QStringLiteral(" Aile Durumu"), fraDiger), 2, 0, Qt::AlignTop);
  aileDurumu_ = new QLabel(fraDiger);
  aileDurumu_->setObjectName(QStringLiteral("Txt_Aile_Durumu"));
  aileDurumu_->setTextFormat(Qt::PlainText);
  aileDurumu_->setWordWrap(true);
  aileDurumu_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  aileDurumu_->setFrameShape(QFrame::StyledPanel);
  aileDurumu_->setFrameShadow(QFrame::Sunken);
  aileDurumu_->setMargin(2);
  aileDurumu_->setMinimumHeight(aileDurumu_->fontMetrics().height() + 8);
  dd->addWidget(aileDurumu_, 2, 1, 1, 4);
  // The lodging box reads "Yararlanıyor" or "Yararlanmıyor".
  kutu(QStringLiteral("Txt_Lojman_Tazminati"))->setMaxLength(QStringLiteral("Yararlanmıyor").size());
  dd->setColumnStretch(1, 1);
  dd->setColumnStretch(3, 1);
  dd->setRowStretch(dd->rowCount(), 1);  // room to spare below the rows, not in the family text
  ana->addWidget(fraDiger, 2, 0, 1, 2);

  auto* fraYazi = grup(fraNakil_, QStringLiteral("fraNotlar"), QString());
  auto* nf = new QFormLayout(fraYazi);
  nf->setRowWrapPolicy(QFormLayout::WrapAllRows);
  nf->setVerticalSpacing(1);
  satir(nf, QStringLiteral("15 Gün İçinde Hareket Etmemişse Nedeni"), kutuEkle(QStringLiteral("Txt_Hareket_Etmeme_Nedeni")));
  satir(nf, QStringLiteral("Eğitime Hazırlık Ödeneği (Miktar)"), kutuEkle(QStringLiteral("Txt_Egitime_Hazirlik")));
  satir(nf, QStringLiteral("Şahsi Aile Yol. Alıp Almadığı ve Tutarı"), kutuEkle(QStringLiteral("Txt_Aile_Yolluk")));
  satir(nf, QStringLiteral("Giyecek Yard. Alıp Almadığı ve Tutarı"), kutuEkle(QStringLiteral("Txt_Giyecek_Yardimi")));
  satir(nf, QStringLiteral("Borçlu İse Borca Ait Bilgiler"), kutuEkle(QStringLiteral("Txt_Borc_Bilgileri")));
  ana->addWidget(fraYazi, 1, 3);

  // ---- options and buttons ----
  auto* secenekler = new QGridLayout;
  auto* fraTip = grup(fraNakil_, QStringLiteral("fraListeTipi"), QStringLiteral("Liste Tipi"));
  auto* td = new QVBoxLayout(fraTip);
  const char16_t* tipler[3] = {u"Nakil Bildirimi", u"Nakil Bildirimi 2", u"Muhasebe Yönet. Uygun"};
  for (int i = 0; i < 3; ++i) {
    optListe_[i] = new QRadioButton(QString::fromUtf16(tipler[i]), fraTip);
    optListe_[i]->setObjectName(QStringLiteral("optListe_%1").arg(i));
    td->addWidget(optListe_[i], 0, Qt::AlignLeft);
  }
  optListe_[0]->setChecked(true);
  auto* fraEk = grup(fraNakil_, QStringLiteral("fraListeEkleri"), QStringLiteral("Liste Ekleri"));
  auto* ed = new QVBoxLayout(fraEk);
  chkIcraNafaka_ = new QCheckBox(QStringLiteral("İcra ve Nafaka Bilgileri"), fraEk);
  chkIcraNafaka_->setObjectName(QStringLiteral("chkIcraNafaka"));
  chkIcraNafaka_->setChecked(true);
  ed->addWidget(chkIcraNafaka_, 0, Qt::AlignLeft);
  ed->addStretch(1);
  auto* fraBilgi = grup(fraNakil_, QStringLiteral("fraPersonelBilgileri"), QStringLiteral("Personel Bilgileri"));
  auto* bd = new QVBoxLayout(fraBilgi);
  chkSay2000i_ = new QCheckBox(QStringLiteral("Say2000i sisteminde kayıtlı ibaresi çıksın"), fraBilgi);
  chkSay2000i_->setObjectName(QStringLiteral("chkSay2000i"));
  chkAtamaGuncelle_ = new QCheckBox(QStringLiteral("Atama Bilgilerini Kaydet"), fraBilgi);
  chkAtamaGuncelle_->setObjectName(QStringLiteral("chkAtamaGuncelle"));
  chkYeniKurumaAktar_ = new QCheckBox(QStringLiteral("Yeni Kurumuna Aktar"), fraBilgi);
  chkYeniKurumaAktar_->setObjectName(QStringLiteral("chkYeniKurumaAktar"));
  chkSay2000i_->setChecked(true);
  chkAtamaGuncelle_->setChecked(true);
  for (QCheckBox* c : {chkSay2000i_, chkAtamaGuncelle_, chkYeniKurumaAktar_}) bd->addWidget(c, 0, Qt::AlignLeft);
  // The list type with its appendix under it, the person's options beside them: the column leaves
  // the frame of other facts the room of a long union name.
  secenekler->addWidget(fraTip, 0, 0);
  secenekler->addWidget(fraEk, 1, 0);
  secenekler->addWidget(fraBilgi, 0, 1, 2, 1);
  auto* dugmeler = new QGridLayout;
  int dugmeSirasi = 0;
  auto dugme = [&](const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    dugmeler->addWidget(b, dugmeSirasi % 2, dugmeSirasi / 2);
    ++dugmeSirasi;
    return b;
  };
  Command1_ = dugme(QStringLiteral("Command1"), QStringLiteral("Personele Ait Diğer Bilgiler"));
  auto* dipNot = dugme(QStringLiteral("cmdDipNot"), QStringLiteral("Dip Notlar"));
  auto* onay = dugme(QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  CMD_YAZDIR_ = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("&Liste Al"));
  Cmd_Cikis_ = dugme(QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış"));
  auto* sagAlt = new QVBoxLayout;
  sagAlt->addLayout(secenekler);
  sagAlt->addLayout(dugmeler);
  ana->addLayout(sagAlt, 2, 2, 1, 2);
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(fraNakil_);

  // ---- the panels ----
  fraDigerBilgiler_ = new QWidget(this);
  fraDigerBilgiler_->setObjectName(QStringLiteral("fraDigerBilgiler"));
  auto* pd = new QVBoxLayout(fraDigerBilgiler_);
  auto* sekmeler = new QTabWidget(fraDigerBilgiler_);
  sekmeler->setObjectName(QStringLiteral("SSTab1"));
  for (int i = 0; i < 3; ++i) {
    auto* s = grup(sekmeler, QStringLiteral("fraIcra_%1").arg(i), QStringLiteral("İcra Kesinti Bilgileri"));
    auto* f = new QFormLayout(s);
    const auto ad = [i](const char* a) { return QStringLiteral("%1_%2").arg(QLatin1String(a)).arg(i); };
    f->addRow(QStringLiteral(" İcra Daire Kodu"), kutuEkle(ad("txtDaireKodu")));
    f->addRow(QStringLiteral(" İcra Dairesi"), kutuEkle(ad("txtIcraDairesi")));
    f->addRow(QStringLiteral(" İcra Dosya No"), kutuEkle(ad("txtDosyaNo")));
    auto* oran = new QWidget(s);
    auto* od = new QHBoxLayout(oran);
    od->setContentsMargins(0, 0, 0, 0);
    od->addWidget(kutuEkle(ad("txtKesilecekOran1"), false, true));
    od->addWidget(new QLabel(QStringLiteral("/"), oran));
    od->addWidget(kutuEkle(ad("txtKesilecekOran2"), false, true));
    f->addRow(QStringLiteral(" Maaştan Kesilecek Oran"), oran);
    f->addRow(QStringLiteral(" Toplam İcra Tutarı"), kutuEkle(ad("txtToplamIcraTutari"), false, true));
    f->addRow(QStringLiteral(" Kesilecek Aylık Tutar"), kutuEkle(ad("txtKesilecekTutar"), false, true));
    f->addRow(QStringLiteral(" Toplam Ödenen Miktar"), kutuEkle(ad("txtToplamMiktar"), false, true));
    auto* not_ = new QLabel(QStringLiteral("\"Kesilecek Oranı\" veya \"Kesilecek Aylık Tutarı\" giriniz. Maaş hesabında önce Maaştan "
                                           "Kesilecek Orana bakılır ve bu oran uygulanır. Burada değer yoksa Kesilecek Aylık Tutar "
                                           "maaşta icra kesintisi olarak alınır."),
                            s);
    not_->setWordWrap(true);
    f->addRow(not_);
    sekmeler->addTab(s, QStringLiteral("&%1.İcra").arg(i + 1));
  }
  auto* nafakaSekmesi = new QWidget(sekmeler);
  auto* ns = new QVBoxLayout(nafakaSekmesi);
  auto* fraNafaka = grup(nafakaSekmesi, QStringLiteral("fraNafaka"), QStringLiteral("Nafaka Bilgileri"));
  auto* nff = new QFormLayout(fraNafaka);
  nff->addRow(QStringLiteral(" Nafaka Daire Kodu"), kutuEkle(QStringLiteral("txtDaireKodu_3")));
  nff->addRow(QStringLiteral(" Nafaka Dairesi"), kutuEkle(QStringLiteral("txtIcraDairesi_3")));
  nff->addRow(QStringLiteral(" Nafaka Dosya No"), kutuEkle(QStringLiteral("txtDosyaNo_3")));
  nff->addRow(QStringLiteral(" Kesilecek Aylık Tutar"), kutuEkle(QStringLiteral("txtKesilecekTutar_3"), false, true));
  auto* fraOgi = grup(nafakaSekmesi, QStringLiteral("fraOgi"), QStringLiteral("Özel Gider İndirimi Bilgileri"));
  auto* of = new QFormLayout(fraOgi);
  of->addRow(QStringLiteral(" Ö.G.İ. Matrah"), kutuEkle(QStringLiteral("txtOgiMatrah"), false, true));
  of->addRow(QStringLiteral(" Harcama Tutarı"), kutuEkle(QStringLiteral("txtOgiHarcama"), false, true));
  of->addRow(QStringLiteral(" Ö.G.İ. Toplamı"), kutuEkle(QStringLiteral("txtOgiToplam"), false, true));
  of->addRow(QStringLiteral(" Aldığı İade Tutarı"), kutuEkle(QStringLiteral("txtOgiAldigi"), false, true));
  ns->addWidget(fraNafaka);
  ns->addWidget(fraOgi);
  sekmeler->addTab(nafakaSekmesi, QStringLiteral("Nafaka/Ögi"));
  pd->addWidget(sekmeler);
  auto* kapat2 = new QPushButton(QStringLiteral("Kapat"), fraDigerBilgiler_);
  kapat2->setObjectName(QStringLiteral("Command2"));
  pd->addWidget(kapat2, 0, Qt::AlignRight);
  mvx::ui::makePanel(fraDigerBilgiler_, QStringLiteral("Personelin Diğer Bilgileri"), false);

  fraDipNot_ = new QWidget(this);
  fraDipNot_->setObjectName(QStringLiteral("fraDipNot"));
  auto* dn = new QVBoxLayout(fraDipNot_);
  dn->addWidget(new QLabel(QStringLiteral("Nakil Bildiriminde Çıkmasını İstediğiniz Dip Not"), fraDipNot_));
  QLineEdit* dipNotKutusu = kutuEkle(QStringLiteral("txtDipNot"));
  dipNotKutusu->setMinimumWidth(dipNotKutusu->fontMetrics().horizontalAdvance(u'W') * 40);
  dn->addWidget(dipNotKutusu);
  auto* kapat9 = new QPushButton(QStringLiteral("Kapat"), fraDipNot_);
  kapat9->setObjectName(QStringLiteral("Command9"));
  dn->addWidget(kapat9, 0, Qt::AlignRight);
  mvx::ui::makePanel(fraDipNot_, QStringLiteral("Nakil Bildirimi Dip Notu"), false);

  fraKurumSecimi_ = new QWidget(this);
  fraKurumSecimi_->setObjectName(QStringLiteral("fraKurumSecimi"));
  auto* ks = new QVBoxLayout(fraKurumSecimi_);
  vspKurumlar_ = new mvx::grid::GridView(fraKurumSecimi_);
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  vspKurumlar_->setSheet(&kurumlar_);
  vspKurumlar_->setVisibleRowsHint(12);
  vspKurumlar_->setOperationMode(mvx::grid::GridView::OperationMode::Row);
  TopluEkran::Basliklar(kurumlar_, {QStringLiteral("No"), QStringLiteral("Kurum Adı")});
  kurumlar_.setFormat(CellRange::column(1), CellFormat::integer());
  ks->addWidget(vspKurumlar_, 1);
  auto* kb = new QHBoxLayout;
  auto* sec = new QPushButton(QStringLiteral("Kurum &Seç"), fraKurumSecimi_);
  sec->setObjectName(QStringLiteral("cmdKurumSec"));
  auto* kurumKapat = new QPushButton(QStringLiteral("Kapat"), fraKurumSecimi_);
  kurumKapat->setObjectName(QStringLiteral("cmdKurumCikis"));
  kb->addStretch(1);
  kb->addWidget(sec);
  kb->addWidget(kurumKapat);
  ks->addLayout(kb);
  mvx::ui::makePanel(fraKurumSecimi_, QStringLiteral("Kurum Seçimi"), false);

  fraAktarim_ = new QWidget(this);
  fraAktarim_->setObjectName(QStringLiteral("fraAktarim"));
  auto* ak = new QVBoxLayout(fraAktarim_);
  auto* akf = new QFormLayout;
  akf->addRow(QStringLiteral(" Personel Adı Soyadı"), kutuEkle(QStringLiteral("txtPersonelAdi")));
  auto* kurumSatiri = new QWidget(fraAktarim_);
  auto* ksd = new QHBoxLayout(kurumSatiri);
  ksd->setContentsMargins(0, 0, 0, 0);
  ksd->addWidget(kutuEkle(QStringLiteral("txtKurumNo"), false, true));
  auto* kurumSec1 = new QPushButton(QStringLiteral("Kurum Seç"), kurumSatiri);
  kurumSec1->setObjectName(QStringLiteral("cmdKurumSec1"));
  ksd->addWidget(kurumSec1);
  akf->addRow(QStringLiteral(" Yeni Kurum No"), kurumSatiri);
  akf->addRow(QStringLiteral(" Yeni Kurumu"), kutuEkle(QStringLiteral("txtYeniKurum")));
  akf->addRow(QStringLiteral(" Yeni Personel No"), kutuEkle(QStringLiteral("txtYeniNo")));
  for (const char* ad : {"txtPersonelAdi", "txtYeniKurum", "txtYeniNo"}) kutu(QString::fromLatin1(ad))->setReadOnly(true);
  ak->addLayout(akf);
  auto* c4 = new QPushButton(QStringLiteral(" Personeli Aktarılsın ve Liste Alınsın"), fraAktarim_);
  c4->setObjectName(QStringLiteral("Command4"));
  auto* c5 = new QPushButton(QStringLiteral(" Personeli Aktarılmasın Liste Alınsın"), fraAktarim_);
  c5->setObjectName(QStringLiteral("Command5"));
  auto* c3 = new QPushButton(QStringLiteral(" Vazgeç"), fraAktarim_);
  c3->setObjectName(QStringLiteral("Command3"));
  for (QPushButton* b : {c4, c5, c3}) ak->addWidget(b);
  mvx::ui::makePanel(fraAktarim_, QStringLiteral("Personelin Diğer Kuruma Aktarılma İşlemi"), false);

  // ---- behaviour ----
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  for (const char* ad : {"txtKurumAdi", "TXT_PROMASYON_DURUMU", "txtDipNot", "txtSendikaNo", "txtSendikaAdi", "txtSendikaTutari",
                         "txtEskiGorevi", "txtEskiTerfiTarihi", "txtEEskiTerfiTarihi", "Txt_EDereceKademe_Eski",
                         "Txt_EDereceKademe_Yeni", "Txt_ETerfi_Tarihi", "Txt_Kideme_Esas_Baslama_Tarihi", "txtPersonelAdi",
                         "txtYeniKurum", "txtYeniNo"})
    davranis_->setFocusColour(kutu(QString::fromLatin1(ad)), false);
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), CMD_YAZDIR_);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), Cmd_Cikis_);
  connect(no, &QLineEdit::editingFinished, this, [this] {
    const qint32 n = qint32(MGenel::NullToCurrency(kutu(QStringLiteral("txtPersonelSiraNo"))->text()).wholePart());
    if (n > 0 && n != yukluNo_) Personel_Getir();
  });
  connect(tab, &mvx::ui::LetterTabBar::letterChosen, this, [this](const QString& harf) {
    const std::optional<long> secilen = Secimler::PersonelSec({harf}, this);
    if (!secilen || *secilen <= 0) return;
    kutu(QStringLiteral("txtPersonelSiraNo"))->setText(QString::number(*secilen));
    if (Personel_Getir()) kutu(QStringLiteral("txtYeniGorevi"))->setFocus();
  });
  tab->setEnabled(Secimler::PersonelSeciciVar());
  for (const char* ad : {"txtKurumAdi", "TXT_PROMASYON_DURUMU"}) {
    QLineEdit* k = kutu(QString::fromLatin1(ad));
    const QString anahtar = QString::fromLatin1(ad) == QLatin1String("txtKurumAdi") ? QStringLiteral("KURUMADI")
                                                                                       : QStringLiteral("PROMASYONDURUMU");
    connect(k, &QLineEdit::editingFinished, this, [this, k, anahtar] {
      Komut::Calistir(kAd + QStringLiteral(":NakilIni"), [&] {
        // An emptied box keeps the stored value, shown again.
        const QString kalan = NakilBildirimi::NakilIniYaz(durum().ProgramYolu, anahtar, k->text());
        if (k->text() != kalan) k->setText(kalan);
      }, Komut::HataDavranisi::Uyari, this);
    });
  }
  connect(CMD_YAZDIR_, &QPushButton::clicked, this, &Form_Per_Nakil_Bildirimi::CMD_YAZDIR_Click);
  connect(Cmd_Cikis_, &QPushButton::clicked, this, &QDialog::close);
  const auto onaySecimi = OnaySecimiAc(kAd, haklar_);
  connect(onay, &QPushButton::clicked, this, [this, onaySecimi] { onaySecimi(this); });
  connect(Command1_, &QPushButton::clicked, this, [this] { paneliGoster(fraDigerBilgiler_, Command1_); });
  connect(kapat2, &QPushButton::clicked, this, [this] { paneliKapat(fraDigerBilgiler_); });
  connect(dipNot, &QPushButton::clicked, this, [this, dipNot] { paneliGoster(fraDipNot_, dipNot); });
  connect(kapat9, &QPushButton::clicked, this, [this] { paneliKapat(fraDipNot_); });
  connect(chkKurumSec, &QPushButton::clicked, this, [this, chkKurumSec] {
    aktarimSecimi_ = false;
    paneliGoster(fraKurumSecimi_, chkKurumSec);
  });
  connect(kurumSec1, &QPushButton::clicked, this, [this, kurumSec1] {
    aktarimSecimi_ = true;
    paneliGoster(fraKurumSecimi_, kurumSec1);
  });
  connect(sec, &QPushButton::clicked, this, [this] { KurumSec(vspKurumlar_->activeRow()); });
  connect(vspKurumlar_, &mvx::grid::GridView::cellDoubleClicked, this, [this](int, int row) {
    if (row > 0) KurumSec(row);
  });
  connect(vspKurumlar_, &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      KurumSec(vspKurumlar_->activeRow());
      *handled = true;
    }
  });
  connect(vspKurumlar_, &mvx::grid::GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col > 0) kurumlar_.sortRows({{col, Qt::AscendingOrder}});
  });
  connect(kurumKapat, &QPushButton::clicked, this, [this] { paneliKapat(fraKurumSecimi_); });
  connect(kutu(QStringLiteral("txtKurumNo")), &QLineEdit::editingFinished, this, &Form_Per_Nakil_Bildirimi::YeniKurumHazirla);
  connect(c4, &QPushButton::clicked, this, &Form_Per_Nakil_Bildirimi::Command4_Click);
  connect(c5, &QPushButton::clicked, this, &Form_Per_Nakil_Bildirimi::Command5_Click);
  connect(c3, &QPushButton::clicked, this, &Form_Per_Nakil_Bildirimi::Command3_Click);

  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] {
    kurum_ = NakilBildirimi::KurumBilgisiOku(durum().donem);
    KurumYukle();
    const NakilBildirimi::NakilAyarlari n = NakilBildirimi::NakilIniOku(durum().ProgramYolu);
    kutu(QStringLiteral("txtKurumAdi"))->setText(n.kurumAdi);
    kutu(QStringLiteral("TXT_PROMASYON_DURUMU"))->setText(n.promasyonDurumu);
  }, Komut::HataDavranisi::Uyari, this);
  davranis_->centerOverMainWindow();
}

Form_Per_Nakil_Bildirimi::~Form_Per_Nakil_Bildirimi() = default;

QWidget* Form_Per_Nakil_Bildirimi::panel(const QString& ad) const {
  for (QWidget* p : {fraDigerBilgiler_, fraDipNot_, fraKurumSecimi_, fraAktarim_})
    if (p->objectName() == ad) return p;
  return nullptr;
}

void Form_Per_Nakil_Bildirimi::paneliGoster(QWidget* p, QWidget* yaninda) {
  fraNakil_->setEnabled(false);
  mvx::ui::showPanel(p, yaninda);
}

void Form_Per_Nakil_Bildirimi::paneliKapat(QWidget* p) {
  p->hide();
  fraNakil_->setEnabled(true);
  kutu(QStringLiteral("Txt_Sicil_No_Kurum"))->setFocus();
}

Kutular Form_Per_Nakil_Bildirimi::kutular() const {
  Kutular k;
  for (auto it = kutular_.begin(); it != kutular_.end(); ++it) {
    auto* tarih = qobject_cast<mvx::ui::MaskedDateEdit*>(it.value());
    k.insert(it.key(), tarih ? tarih->maskedText() : it.value()->text());
  }
  k.insert(aileDurumu_->objectName(), aileDurumu_->text());
  return k;
}

void Form_Per_Nakil_Bildirimi::kutulariDoldur(const Kutular& k) {
  for (auto it = k.begin(); it != k.end(); ++it) {
    if (it.key() == aileDurumu_->objectName()) aileDurumu_->setText(it.value());
    QLineEdit* w = kutular_.value(it.key());
    if (!w) continue;
    if (auto* tarih = qobject_cast<mvx::ui::MaskedDateEdit*>(w)) {
      if (it.value() == kBosTarih || it.value().trimmed().isEmpty())
        tarih->clearDate();
      else
        tarih->setValue(it.value());
    } else {
      w->setText(it.value());
    }
  }
}

bool Form_Per_Nakil_Bildirimi::Personel_Getir() {
  const qint32 n = qint32(MGenel::NullToCurrency(kutu(QStringLiteral("txtPersonelSiraNo"))->text()).wholePart());
  if (n <= 0) return false;
  std::optional<Kutular> k;
  std::optional<Cakisma::Kisi> kisi;
  if (!Komut::Calistir(kAd + QStringLiteral(":Personel_Getir"), [&] {
        k = NakilBildirimi::KisiYukle(durum().donem, n, kurum_);
        kisi = Cakisma::KisiOku(durum().BordroDb, n, durum().AktifAy);
      }, Komut::HataDavranisi::Uyari, this))
    return false;
  if (!k) {
    mvx::ui::warning(NakilBildirimi::kKisiYok, QStringLiteral("Uyarı"), this);
    return false;
  }
  kutulariDoldur(*k);
  yukluNo_ = n;
  yukluKisi_ = kisi;
  return true;
}

void Form_Per_Nakil_Bildirimi::KurumYukle() {
  kurumlar_.setMaxRows(0);
  for (const SabitListeleri::Kurum& k : SabitListeleri::Kurumlar(durum().SabitDb, SabitListeleri::KurumSirasi::Ad)) {
    const int r = kurumlar_.appendRow();
    kurumlar_.setText(r, 1, QString::number(k.no));
    kurumlar_.setText(r, 2, k.adi);
  }
  kurumlar_.ensureMinRows(18);
}

void Form_Per_Nakil_Bildirimi::KurumSec(int satir) {
  paneliKapat(fraKurumSecimi_);
  const int no = satir > 0 ? int(MGenel::NullToCurrency(kurumlar_.text(satir, 1)).wholePart()) : 0;
  if (no <= 0) return;  // an empty filler row
  Komut::Calistir(kAd + QStringLiteral(":KurumSec"), [&] {
    const NakilBildirimi::Hedef h = NakilBildirimi::YeniKurumHazirla(durum().donem, no);
    hedefKurum_ = h.kurum;
    const QString ad = kurumlar_.text(satir, 2);
    kutu(QStringLiteral("txtYeniGorevYeri"))->setText(h.ilIlce.isEmpty() ? ad : ad + u' ' + h.ilIlce);
    kutu(QStringLiteral("txtKurumNo"))->setText(QString::number(no));
  }, Komut::HataDavranisi::Uyari, this);
  if (aktarimSecimi_) {
    YeniKurumHazirla();
    fraNakil_->setEnabled(false);
    findChild<QPushButton*>(QStringLiteral("Command4"))->setFocus();
  }
}

NakilBildirimi::ListeTipi Form_Per_Nakil_Bildirimi::listeTipi() const {
  if (optListe_[1]->isChecked()) return NakilBildirimi::ListeTipi::NakilBildirimi2;
  if (optListe_[2]->isChecked()) return NakilBildirimi::ListeTipi::MuhasebeYonetmeligi;
  return NakilBildirimi::ListeTipi::NakilBildirimi;
}

void Form_Per_Nakil_Bildirimi::dugmeleriAc(bool acik) {
  fraNakil_->setEnabled(acik);
  for (QPushButton* b : {Cmd_Cikis_, CMD_YAZDIR_, Command1_}) b->setEnabled(acik);
}

void Form_Per_Nakil_Bildirimi::CMD_YAZDIR_Click() {
  const qint32 n = qint32(MGenel::NullToCurrency(kutu(QStringLiteral("txtPersonelSiraNo"))->text()).wholePart());
  if (n <= 0) return;
  if (chkYeniKurumaAktar_->isChecked()) {
    dugmeleriAc(false);
    YeniKurumHazirla();
    mvx::ui::showPanel(fraAktarim_, CMD_YAZDIR_);
    return;
  }
  ListeAl();
}

void Form_Per_Nakil_Bildirimi::ListeAl() {
  const qint32 n = qint32(MGenel::NullToCurrency(kutu(QStringLiteral("txtPersonelSiraNo"))->text()).wholePart());
  if (n <= 0) return;
  const Kutular k = kutular();
  if (chkAtamaGuncelle_->isChecked()) {
    // Without the write right nothing is saved; the notice still prints.
    if (!haklar_.yazma)
      TopluEkran::YetkiYok(this);
    else if (!AtamaKaydet(n, k))
      return;
  }
  NakilBildirimi::Belge b;
  b.kutular = k;
  b.kurumAdi = durum().donem.KurumAdi.trimmed();
  b.kurum = kurum_;
  b.say2000i = chkSay2000i_->isChecked();
  std::unique_ptr<rpt::Report> rapor;
  const bool tamam = Komut::Calistir(kAd + QStringLiteral(":ListeAl"), [&] {
    mvx::ui::BusyCursor kum;
    b.onaylar = mvx::liste::ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, kAd, durum().AktifAy);
    rapor = NakilBildirimi::Yazdir(durum().donem, listeTipi(), b, chkIcraNafaka_->isChecked(), n);
  }, Komut::HataDavranisi::Uyari, this);
  dugmeleriAc(true);
  if (!tamam || !rapor) return;
  if (onizleyici)
    onizleyici(std::move(rapor));
  else
    rpt::ReportViewer::showReport(std::move(rapor), this);
}

bool Form_Per_Nakil_Bildirimi::AtamaKaydet(qint32 n, const Kutular& k) {
  // The person shown, as loaded; another number typed but not loaded is his as stored now.
  std::optional<Cakisma::Kisi> kisi = yukluNo_ == n ? yukluKisi_ : std::nullopt;
  bool yazildi = false;
  if (!Komut::Calistir(kAd + QStringLiteral(":ListeAl"), [&] {
        if (!kisi) kisi = Cakisma::KisiOku(durum().BordroDb, n, durum().AktifAy);
        yazildi = kisi && NakilBildirimi::AtamaKaydet(durum().donem, *kisi, k);
      }, Komut::HataDavranisi::Uyari, this))
    return false;
  if (!yazildi) {
    // Nothing was written: his row of the month is gone or his number is now another person's.
    // The notice is not printed with an assignment that was not saved.
    const Cakisma::Kisi kim =
        kisi.value_or(Cakisma::KisiYap(n, durum().AktifAy, {}, k.value(QStringLiteral("txt_Adi_Soyadi")), {}));
    if (Cakisma::SatirYokSorusu(this, durum().BordroDb, kim, QStringLiteral("Personel bilgileri"),
                                k.value(QStringLiteral("txt_Adi_Soyadi")).trimmed())) {
      yukluNo_ = 0;
      Personel_Getir();
    }
    return false;
  }
  Cakisma::KayitNotuGoster(this, windowTitle(),
                           QStringLiteral("%1 personelinin atama bilgileri kaydedildi; kaydı \"03-Naklen Başka Bir "
                                          "Kuruma Geçme\" olarak işaretlendi.")
                               .arg(kisi->adSoyad().isEmpty() ? QString::number(n) : kisi->adSoyad()),
                           {});
  return true;
}

void Form_Per_Nakil_Bildirimi::YeniKurumHazirla() {
  const int no = int(MGenel::NullToCurrency(kutu(QStringLiteral("txtKurumNo"))->text()).wholePart());
  Komut::Calistir(kAd + QStringLiteral(":YeniKurumHazirla"), [&] {
    const NakilBildirimi::Hedef h = NakilBildirimi::YeniKurumHazirla(durum().donem, no);
    hedefKurum_ = h.kurum;
    if (!h.kurumAdi.isEmpty()) kutu(QStringLiteral("txtYeniKurum"))->setText(h.kurumAdi);
    kutu(QStringLiteral("txtYeniNo"))->setText(QString::number(h.yeniNo));
    kutu(QStringLiteral("txtPersonelAdi"))->setText(kutu(QStringLiteral("txt_Adi_Soyadi"))->text().trimmed());
  }, Komut::HataDavranisi::Uyari, this);
}

void Form_Per_Nakil_Bildirimi::Command4_Click() {
  aktarimSecimi_ = false;
  const int no = int(MGenel::NullToCurrency(kutu(QStringLiteral("txtKurumNo"))->text()).wholePart());
  const qint32 kisi = qint32(MGenel::NullToCurrency(kutu(QStringLiteral("txtPersonelSiraNo"))->text()).wholePart());
  auto uyar = [this](const QString& m) {
    mvx::ui::showMessage({m, QStringLiteral("Uyarı"), mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok}, this);
    kutu(QStringLiteral("txtKurumNo"))->setFocus();
  };
  if (no <= 0) return uyar(QStringLiteral("Personelin Aktarılacağı Yeni Kurumu Seçiniz..."));
  // The institution whose name the officer saw when it was prepared; a number typed since is
  // prepared now.
  if (hedefKurum_.no != no &&
      !Komut::Calistir(kAd + QStringLiteral(":YeniKurumHazirla"),
                       [&] { hedefKurum_ = NakilBildirimi::YeniKurumHazirla(durum().donem, no).kurum; },
                       Komut::HataDavranisi::Uyari, this))
    return;
  std::optional<QString> yol;
  if (!Komut::Calistir(kAd + QStringLiteral(":PersoneliYeniKurumaAktar"), [&] {
        yol = Numaralama::KurumBordrosuBul(durum().ProgramYolu, durum().SabitDb, hedefKurum_, durum().donem.yil(),
                                           kAd + QStringLiteral(":PersoneliYeniKurumaAktar"));
      }, Komut::HataDavranisi::Uyari, this))
    return;
  if (!yol) return uyar(QStringLiteral("Personelin Aktarılacağı Kurum Kayıtlı Değil. Personelin Aktarılacağı Kurumu Tekrar Seçiniz..."));
  if (!haklar_.yazma) return TopluEkran::YetkiYok(this);
  bool onay = false;
  std::optional<QString> kimlik;
  if (!Komut::Calistir(kAd + QStringLiteral(":PersoneliYeniKurumaAktar"),
                       [&] { kimlik = NakilBildirimi::HedeftekiKimlik(durum().donem, *yol, kisi); }, Komut::HataDavranisi::Uyari,
                       this))
    return;
  if (kimlik) {
    if (mvx::ui::showMessage({*kimlik + QStringLiteral("\n\nYine de yeni bir numarayla eklensin mi?"), QStringLiteral("UYARI"),
                              mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                             this) != mvx::ui::Answer::Yes)
      return;
    onay = true;
  }
  fraAktarim_->hide();
  NakilBildirimi::AktarimSonucu s;
  if (!Komut::Calistir(kAd + QStringLiteral(":PersoneliYeniKurumaAktar"), [&] {
        s = NakilBildirimi::PersoneliYeniKurumaAktar(durum().donem, hedefKurum_, kisi, kutular(), onay);
      }, Komut::HataDavranisi::Uyari, this)) {
    // Nothing was saved: nothing is printed either.
    dugmeleriAc(true);
    return;
  }
  kutu(QStringLiteral("txtYeniNo"))->setText(QString::number(s.yeniNo));
  ListeAl();
}

void Form_Per_Nakil_Bildirimi::Command5_Click() {
  aktarimSecimi_ = false;
  fraAktarim_->hide();
  ListeAl();
}

void Form_Per_Nakil_Bildirimi::Command3_Click() {
  aktarimSecimi_ = false;
  fraAktarim_->hide();
  dugmeleriAc(true);
  kutu(QStringLiteral("Txt_Sicil_No_Kurum"))->setFocus();
}
