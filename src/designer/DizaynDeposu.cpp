/*
 * Loads one design of the report database into in-memory collections, hands out its elements and
 * their captions, and writes it back renumbered. DizaynYukle fills the collections and ends with
 * KaydedilmisSay, whose copy of the state is what Degisti compares against. Elements, texts,
 * totals and yansitma rows belong to the design and are tied together by element numbers; formulas
 * and screen inputs belong to the whole file. A deletion is only a bytSilindi mark until
 * DizaynKaydet drops the marked rows and closes the number gaps. Load before saving, because the
 * save replaces stored rows with what the collections hold.
 */
#include "designer/DizaynDeposu.h"

#include <cmath>

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Dizayn {

using mvx::db::Cursor;

namespace {

// Indexed by section: entry i names the column of bolumler.yukseklik[i]. BolumleriYukle selects
// the same columns in the same order, so a change of order here must be made there too, or heights
// would move to another section on the next save.
const char* const kYukseklikSutunlari[kBolumSayisi] = {"intYukseklikSayfaBaslik", "intYukseklikNakliYekun",
                                                       "intYukseklikDetay", "intYukseklikSayfaSonu",
                                                       "intYukseklikRaporSonu"};

// The 28 columns of TBLSAHA in their order.
const char* const kSahaSutunlari =
    "lngDizaynNo, lngDizaynSahaNo, bytSection, bytTip, lngSahaNo, bytAlignment, bytFontBold, bytFontItalic, "
    "txtFontName, bytFontSize, bytFontUnderline, lngHeight, lngLeft, lngTop, bytVerticalAlignment, bytVisible, "
    "lngWidth, bytBorderLeft, bytBorderRight, bytBorderTop, bytBorderBottom, txtOutputFormat, bytDataTip, "
    "bytTarihFormat, bytYaziIle, bytSifirla, bytSifirGosterme, bytEksiGosterme";

// Null reads 0 here, because QVariant::toInt gives 0 for a value it cannot convert.
int sayi(const Cursor& c, int i) { return c.value(i).toInt(); }
QString metinOku(const Cursor& c, int i) { return c.isNull(i) ? QString() : c.value(i).toString(); }

// The column indexes follow kSahaSutunlari, and the INSERT of DizaynKaydet binds its values in
// that order as well; a new column has to be added in all three places. With eksiVar false the
// SELECT has only columns 0 to 26, so index 27 must not be read.
clsSaha sahaOku(const Cursor& c, bool eksiVar) {
  clsSaha e;
  e.lngDizaynNo = sayi(c, 0);
  e.lngDizaynSahaNo = sayi(c, 1);
  e.bytSection = sayi(c, 2);
  e.bytTip = sayi(c, 3);
  e.lngSahaNo = sayi(c, 4);
  e.bytAlignment = sayi(c, 5);
  e.bytFontBold = sayi(c, 6);
  e.bytFontItalic = sayi(c, 7);
  e.txtFontName = metinOku(c, 8);
  e.bytFontSize = sayi(c, 9);
  e.bytFontUnderline = sayi(c, 10);
  e.lngHeight = sayi(c, 11);
  e.lngLeft = sayi(c, 12);
  e.lngTop = sayi(c, 13);
  e.bytVerticalAlignment = sayi(c, 14);
  e.bytVisible = sayi(c, 15);
  e.lngWidth = sayi(c, 16);
  e.bytBorderLeft = sayi(c, 17);
  e.bytBorderRight = sayi(c, 18);
  e.bytBorderTop = sayi(c, 19);
  e.bytBorderBottom = sayi(c, 20);
  e.txtOutputFormat = metinOku(c, 21);
  e.bytDataTip = sayi(c, 22);
  e.bytTarihFormat = sayi(c, 23);
  e.bytYaziIle = sayi(c, 24);
  e.bytSifirla = sayi(c, 25);
  e.bytSifirGosterme = sayi(c, 26);
  e.bytEksiGosterme = eksiVar ? sayi(c, 27) : 0;  // Null reads 0
  e.bytSilindi = 0;
  return e;
}

}  // namespace

// sahaNo matters only for DigerBilgi: the page number counts as valueless, while the list number
// and the report date do not.
bool DegersizSaha(int tip, qint32 sahaNo) {
  return tip == Cizgi || tip == Kutu || tip == Toplam || (tip == DigerBilgi && sahaNo == SayfaNo);
}

DizaynDeposu::DizaynDeposu(mvx::db::Database rapor) : rapor_(std::move(rapor)) {}

// ---- loading ------------------------------------------------------------------------------------

void DizaynDeposu::DizaynYukle(qint32 d) {
  BolumleriYukle(d);
  colSahalar.clear();
  colFormulBasliklari.clear();
  colFormulDetaylari.clear();
  colMetinler.clear();
  colEkranGirisleri.clear();
  colToplamlar.clear();
  colYansitmalar.clear();
  colKopyalananlar.clear();
  colSecilenler.clear();
  EkranGirisleriniOku();
  FormulleriOku();
  MetinleriOku(d);
  ToplamlariOku(d);
  YansitmalariOku(d);
  // A design file may lack bytEksiGosterme, and naming a missing column would make the whole
  // SELECT fail, so the schema is asked first.
  const bool eksiVar = mvx::db::columnExists(rapor_, QStringLiteral("TBLSAHA"), QStringLiteral("bytEksiGosterme"));
  // The name is cut out together with its leading comma. This works because it is the last column
  // of the list: the indexes of the others stay as they are.
  const QString sutunlar = eksiVar ? QString::fromLatin1(kSahaSutunlari)
                                   : QString::fromLatin1(kSahaSutunlari).replace(QLatin1String(", bytEksiGosterme"), QString());
  for (Cursor c = rapor_.query(QStringLiteral("SELECT %1 FROM TBLSAHA WHERE lngDizaynNo = ? ORDER BY lngDizaynSahaNo").arg(sutunlar), {d});
       c.next();)
    SahaGuncelle(sahaOku(c, eksiVar));
  // The snapshot has to come last. Taken before any of the reads above, it would differ from the
  // loaded collections and Degisti would report a change nobody made.
  KaydedilmisSay();
}

void DizaynDeposu::BolumleriYukle(qint32 d) {
  Cursor c = rapor_.query(QStringLiteral("SELECT bytYansitmaNakliYekun, bytYansitmaSayfaSonu, intYukseklikSayfaBaslik, "
                                         "intYukseklikNakliYekun, intYukseklikDetay, intYukseklikSayfaSonu, "
                                         "intYukseklikRaporSonu, intSayfaGenisligi FROM TBLDIZAYN WHERE lngDizaynNo = ?"),
                          {d});
  // Everything is reset before the row is looked at, so a design number without a TBLDIZAYN row
  // leaves empty sections and both flags false, not the values of the design loaded before.
  bolumler = {};
  blnYansitmaNakliYekun = blnYansitmaSayfaSonu = false;
  if (!c.next()) return;
  blnYansitmaNakliYekun = MGenel::NullToBoolean(c.value(0));
  blnYansitmaSayfaSonu = MGenel::NullToBoolean(c.value(1));
  // Heights are brought down to a multiple of 15 twips, which also takes off the 1 that
  // DizaynKaydet adds: 300 is stored as 301, and 301 / 15 * 15 gives 300 again. The division must
  // stay an integer one. Null and negative heights become 0.
  for (int i = 0; i < kBolumSayisi; ++i) bolumler.yukseklik[size_t(i)] = std::max(0, c.value(2 + i).toInt()) / 15 * 15;
  // Millimetres to twips at 567 twips per centimetre: 210 becomes 11907. DizaynKaydet turns it
  // back with rounding, so the value survives a load and a save unchanged.
  bolumler.genislik = c.value(7).toInt() * 567.0 / 10.0;
}

// Clears its list first, so it can be run again alone without doubling rows. The snapshot is not
// retaken here; until KaydedilmisSay runs, Degisti compares the fresh rows with the old state.
void DizaynDeposu::EkranGirisleriniOku() {
  colEkranGirisleri.clear();
  for (Cursor c = rapor_.query(QStringLiteral("SELECT lngSiraNo, txtAd, bytTip, txtDeger FROM TBLEKRANGIRIS ORDER BY lngSiraNo"));
       c.next();)
    colEkranGirisleri << clsEkranGirisi{sayi(c, 0), metinOku(c, 1), sayi(c, 2), metinOku(c, 3)};
}

void DizaynDeposu::FormulleriOku() {
  colFormulBasliklari.clear();
  colFormulDetaylari.clear();
  for (Cursor c = rapor_.query(QStringLiteral("SELECT lngFormulNo, txtAd, bytSifirla FROM TBLFORMULBASLIK ORDER BY lngFormulNo"));
       c.next();) {
    const qint32 no = sayi(c, 0);
    colFormulBasliklari << clsFormulBaslik{no, metinOku(c, 1), sayi(c, 2)};
    // Details are fetched per heading, so colFormulDetaylari ends up grouped by formula and
    // ordered by lngSiraNo within each. Detail rows whose formula has no heading are not read, and
    // since DizaynKaydet rewrites the whole table, they are gone after the next save.
    for (Cursor t = rapor_.query(QStringLiteral("SELECT lngFormulNo, lngSiraNo, bytTip, dblSahaNo FROM TBLFORMULDETAY "
                                                "WHERE lngFormulNo = ? ORDER BY lngFormulNo, lngSiraNo"),
                                 {no});
         t.next();)
      colFormulDetaylari << clsFormulDetay{sayi(t, 0), sayi(t, 1), sayi(t, 2), t.value(3).toDouble()};
  }
}

void DizaynDeposu::MetinleriOku(qint32 d) {
  colMetinler.clear();
  for (Cursor c = rapor_.query(QStringLiteral("SELECT lngDizaynNo, lngDizaynSahaNo, txtMetin FROM TBLMETIN "
                                              "WHERE lngDizaynNo = ? ORDER BY lngDizaynSahaNo"),
                               {d});
       c.next();)
    colMetinler << clsMetin{sayi(c, 0), sayi(c, 1), metinOku(c, 2), 0};
}

void DizaynDeposu::ToplamlariOku(qint32 d) {
  colToplamlar.clear();
  for (Cursor c = rapor_.query(QStringLiteral("SELECT lngDizaynNo, lngDizaynSahaNo, bytTip, lngToplanacakSaha FROM TBLTOPLAM "
                                              "WHERE lngDizaynNo = ? ORDER BY lngDizaynSahaNo"),
                               {d});
       c.next();)
    colToplamlar << clsToplam{sayi(c, 0), sayi(c, 1), sayi(c, 2), sayi(c, 3), 0};
}

void DizaynDeposu::YansitmalariOku(qint32 d) {
  colYansitmalar.clear();
  for (Cursor c = rapor_.query(QStringLiteral("SELECT lngDizaynNo, intDetay, intNakliYekun, intSayfaSonu FROM TBLYANSITMA "
                                              "WHERE lngDizaynNo = ? ORDER BY intDetay"),
                               {d});
       c.next();)
    colYansitmalar << clsYansitma{sayi(c, 0), qint16(sayi(c, 1)), qint16(sayi(c, 2)), qint16(sayi(c, 3)), 0};
}

// Empties the design but keeps the formulas and screen inputs, which belong to the file and not to
// one design. The snapshot at the end makes the empty state count as unchanged.
void DizaynDeposu::Temizle() {
  colSahalar.clear();
  colMetinler.clear();
  colToplamlar.clear();
  colYansitmalar.clear();
  colKopyalananlar.clear();
  colSecilenler.clear();
  blnYansitmaNakliYekun = blnYansitmaSayfaSonu = false;
  bolumler = {};
  KaydedilmisSay();
}

// The state that decides whether there is something to save. The copied and selected elements are
// left out on purpose of the comparison: selecting or copying alone must not make the design count
// as changed.
DizaynDeposu::Hal DizaynDeposu::hal() const {
  return Hal{colSahalar,          colMetinler,           colToplamlar,          colYansitmalar,        colEkranGirisleri,
             colFormulBasliklari, colFormulDetaylari,    blnYansitmaNakliYekun, blnYansitmaSayfaSonu, bolumler};
}

void DizaynDeposu::KaydedilmisSay() { kaydedilen_ = hal(); }

// Compares contents instead of keeping a flag, so no editing method has to report its change.
bool DizaynDeposu::Degisti() const { return !(hal() == kaydedilen_); }

// ---- elements -----------------------------------------------------------------------------------

void DizaynDeposu::SahaGuncelle(const clsSaha& e) { colSahalar[e.lngDizaynSahaNo] = e; }

// The pointer leads into colSahalar. It stays good while other elements are added, but a load,
// Temizle or DizaynKaydet replaces the contents, and the number must then be looked up again.
// Elements marked deleted are found too, so callers check bytSilindi themselves.
clsSaha* DizaynDeposu::saha(qint32 no) {
  const auto it = colSahalar.find(no);
  return it == colSahalar.end() ? nullptr : &it->second;
}

const clsSaha* DizaynDeposu::saha(qint32 no) const {
  const auto it = colSahalar.find(no);
  return it == colSahalar.end() ? nullptr : &it->second;
}

// Takes the highest key of the ordered map plus one, so gaps are not filled: with 1, 2 and 5 the
// next number is 6. Elements marked deleted still hold their numbers, which keeps a new element
// from overwriting one of them.
qint32 DizaynDeposu::YeniSahaNo() const { return colSahalar.empty() ? 1 : colSahalar.rbegin()->first + 1; }

// Builds the element from a label and returns it without storing it; the caller passes it to
// SahaGuncelle. Its number comes from the label.
clsSaha DizaynDeposu::SahaOlustur(const YeniSahaEtiketi& l, qint32 dizaynNo) const {
  clsSaha e;
  e.lngDizaynNo = dizaynNo;
  e.lngDizaynSahaNo = l.no;
  e.bytSection = l.bolum;
  e.bytTip = l.tip;
  // Only these types refer to something by number: a catalogue field, a formula, another kind of
  // information or a screen input. The rest get -1. This must be set before the switch, which
  // looks the number up.
  e.lngSahaNo = (l.tip == KatalogSahasi || l.tip == Formul || l.tip == DigerBilgi || l.tip == EkranGirisi) ? l.sahaNo : -1;
  e.bytAlignment = l.hizalama;
  e.txtFontName = l.fontAdi;
  e.bytFontSize = l.fontBoyu;
  e.bytFontBold = l.kalin ? 1 : 0;
  e.bytFontItalic = l.italik ? 1 : 0;
  e.bytFontUnderline = l.altiCizili ? 1 : 0;
  e.lngHeight = l.alan.height();
  e.lngLeft = l.alan.left();
  e.lngTop = l.alan.top();
  e.lngWidth = l.alan.width();
  e.bytVisible = l.gorunur ? 1 : 0;
  e.bytVerticalAlignment = 0;
  e.bytBorderLeft = 1;
  e.bytBorderRight = 0;
  e.bytBorderTop = 0;
  e.bytBorderBottom = 1;
  switch (l.tip) {
    case KatalogSahasi: {
      // The catalogue entry decides the defaults: data type 2 gives bytTarihFormat 1 and
      // bytSifirGosterme 0, data type 0 gives 0 and 1. A number the catalogue does not know is
      // treated as data type 0.
      const KatalogKaydi* k = katalog(e.lngSahaNo);
      e.bytDataTip = k ? k->bytTip : 0;
      e.bytSifirla = k ? k->bytSifirla : 0;
      e.bytTarihFormat = e.bytDataTip == 2 ? 1 : 0;
      e.bytSifirGosterme = e.bytDataTip == 0 ? 1 : 0;
      break;
    }
    case Formul:
      e.bytDataTip = 0;
      e.bytSifirla = 1;
      e.bytSifirGosterme = 1;
      break;
    case EkranGirisi: {
      const clsEkranGirisi* g = ekranGirisi(e.lngSahaNo);
      e.bytDataTip = g ? g->bytTip : 0;
      e.bytSifirGosterme = e.bytDataTip == 0 ? 1 : 0;
      break;
    }
    case Toplam:
      e.bytDataTip = 0;
      e.bytSifirGosterme = 1;
      break;
    default:
      e.bytDataTip = 1;
      break;
  }
  return e;
}

// Finds rows marked deleted as well, like toplam below; yansitma skips them. The pointer leads
// into a list, so it must not be kept across an append or a reload.
clsMetin* DizaynDeposu::metin(qint32 no) {
  for (clsMetin& m : colMetinler)
    if (m.lngDizaynSahaNo == no) return &m;
  return nullptr;
}

clsToplam* DizaynDeposu::toplam(qint32 no) {
  for (clsToplam& t : colToplamlar)
    if (t.lngDizaynSahaNo == no) return &t;
  return nullptr;
}

// Looked up by the detail element. The deletion test lets a new row for the same element be found
// although an older, deleted one is still in the list.
clsYansitma* DizaynDeposu::yansitma(qint32 detayNo) {
  for (clsYansitma& y : colYansitmalar)
    if (y.intDetay == detayNo && y.bytSilindi == 0) return &y;
  return nullptr;
}

const clsEkranGirisi* DizaynDeposu::ekranGirisi(qint32 no) const {
  for (const clsEkranGirisi& g : colEkranGirisleri)
    if (g.lngSiraNo == no) return &g;
  return nullptr;
}

const clsFormulBaslik* DizaynDeposu::formul(qint32 no) const {
  for (const clsFormulBaslik& f : colFormulBasliklari)
    if (f.lngFormulNo == no) return &f;
  return nullptr;
}

// ---- captions -----------------------------------------------------------------------------------

void DizaynDeposu::katalogOku() const {
  // The catalogue is read at first use and then kept. While the database is closed nothing is
  // marked as read, so a later call can still load it.
  if (katalogOkundu_ || !rapor_.isOpen()) return;
  katalogOkundu_ = true;
  for (Cursor c = rapor_.query(QStringLiteral("SELECT txtKey, txtAciklama, lngSahaNo, bytTip, bytToplanabilir, bytSifirla "
                                              "FROM TBLSAHATANIM ORDER BY txtKey COLLATE BINARY"));
       c.next();) {
    katalog_ << KatalogKaydi{metinOku(c, 0), metinOku(c, 1), sayi(c, 2), sayi(c, 3), sayi(c, 4), sayi(c, 5)};
    const int i = int(katalog_.size()) - 1;
    // The two indexes treat duplicates differently: for a repeated lngSahaNo the first entry in
    // key order stays, for a repeated txtKey the last one wins. Positions are stored instead of
    // pointers because katalog_ is still growing here.
    if (!katalogNo_.contains(katalog_[i].lngSahaNo)) katalogNo_.insert(katalog_[i].lngSahaNo, i);
    katalogAnahtar_.insert(katalog_[i].txtKey, i);
  }
}

const KatalogKaydi* DizaynDeposu::katalog(qint32 sahaNo) const {
  katalogOku();
  const auto it = katalogNo_.constFind(sahaNo);
  return it == katalogNo_.cend() ? nullptr : &katalog_[*it];
}

QString DizaynDeposu::katalogAciklamasi(const QString& txtKey) const {
  katalogOku();
  const auto it = katalogAnahtar_.constFind(txtKey);
  return it == katalogAnahtar_.cend() ? QString() : katalog_[*it].txtAciklama;
}

const QList<KatalogKaydi>& DizaynDeposu::katalogSahalari() const {
  katalogOku();
  return katalog_;
}

DizaynDeposu::SahaGorunumu DizaynDeposu::SahaGoster(const clsSaha& e) const {
  SahaGorunumu g;
  // Caption of the element a total sums. It goes one level deep: an element that is gone, or one
  // that is itself a total, text, line or box, gives an empty caption.
  auto toplanan = [&](qint32 no) -> QString {
    const clsSaha* s = saha(no);
    if (!s) return {};
    if (s->bytTip == KatalogSahasi) {
      const KatalogKaydi* k = katalog(s->lngSahaNo);
      return k ? k->txtAciklama : QString();
    }
    if (s->bytTip == Formul) {
      const clsFormulBaslik* f = formul(s->lngSahaNo);
      return f ? f->txtAd : QString();
    }
    if (s->bytTip == EkranGirisi) {
      const clsEkranGirisi* i = ekranGirisi(s->lngSahaNo);
      return i ? i->txtAd : QString();
    }
    return {};
  };
  switch (e.bytTip) {
    case KatalogSahasi: {
      const KatalogKaydi* k = katalog(e.lngSahaNo);
      g.baslik = k ? k->txtAciklama : QString();
      // The parent's key is the entry's key without its last 4 characters, so a key of 8
      // characters takes the caption stored under its first 4. The lower bound of 0 matters:
      // QString::left returns the whole string for a negative length, and a short key would then
      // name itself as its parent.
      g.ipucu = (k ? katalogAciklamasi(k->txtKey.left(std::max<qsizetype>(0, k->txtKey.size() - 4))) : QString()) +
                QStringLiteral(" --> ") + g.baslik;
      break;
    }
    case Metin:
      for (const clsMetin& m : colMetinler)
        if (m.lngDizaynSahaNo == e.lngDizaynSahaNo) {
          g.baslik = m.txtMetin;
          break;
        }
      g.ipucu = QStringLiteral("Metin");
      break;
    case Cizgi: g.ipucu = QStringLiteral("Çizgi"); break;
    case Kutu: g.ipucu = QStringLiteral("Kutu"); break;
    case Formul: {
      const clsFormulBaslik* f = formul(e.lngSahaNo);
      g.baslik = f ? f->txtAd : QString();
      g.ipucu = QStringLiteral("Formüller --> ") + g.baslik;
      break;
    }
    case DigerBilgi:
      g.baslik = e.lngSahaNo == ListeSiraNo ? QStringLiteral("Liste Sıra No")
                 : e.lngSahaNo == RaporTarihi ? QStringLiteral("Rapor Tarihi")
                 : e.lngSahaNo == SayfaNo     ? QStringLiteral("Sayfa No")
                                              : QString();
      g.ipucu = QStringLiteral("Diğer Bilgiler --> ") + g.baslik;
      break;
    case EkranGirisi: {
      const clsEkranGirisi* i = ekranGirisi(e.lngSahaNo);
      g.baslik = i ? i->txtAd : QString();
      g.ipucu = QStringLiteral("Ekrandan Girilecek Bilgiler --> ") + g.baslik;
      break;
    }
    case Toplam:
      // A total with no row in colToplamlar gets neither caption nor hint. A bytTip other than the
      // page total and the carried total is shown as a general total.
      for (const clsToplam& t : colToplamlar) {
        if (t.lngDizaynSahaNo != e.lngDizaynSahaNo) continue;
        g.baslik = toplanan(t.lngToplanacakSaha);
        g.ipucu = (t.bytTip == SayfaToplami ? QStringLiteral("Sayfa Toplamı")
                   : t.bytTip == NakliYekunToplami ? QStringLiteral("Nakli Yekün")
                                                   : QStringLiteral("Genel Toplam")) +
                  QStringLiteral(" --> ") + g.baslik;
        break;
      }
      break;
    default: break;
  }
  return g;
}

// ---- saving -------------------------------------------------------------------------------------

void DizaynDeposu::DizaynKaydet(qint32 d) {
  // A total of a deleted element goes with it.
  for (auto& [no, e] : colSahalar) {
    // This pass runs before the numbering so that such totals get no new number. Their clsToplam
    // rows need no mark of their own: they are dropped below when esle finds no number for them.
    if (e.bytSilindi || e.bytTip != Toplam) continue;
    const clsToplam* t = toplam(no);
    if (!t || t->bytSilindi) continue;
    const clsSaha* toplanan = saha(t->lngToplanacakSaha);
    if (toplanan && toplanan->bytSilindi) e.bytSilindi = 1;
  }
  // Old number -> new number, 1..n in number order.
  QHash<qint32, qint32> yeniNo;
  // Elements 1, 2 and 5 with 2 deleted become 1 and 2, so a total that sums element 5 is stored as
  // summing 2. The map is walked in key order, which keeps the relative order of the elements.
  qint32 n = 0;
  for (const auto& [no, e] : colSahalar)
    if (!e.bytSilindi) yeniNo.insert(no, ++n);
  // Gives no value for a deleted or unknown element; each caller below decides whether that drops
  // the row or only clears the reference.
  auto esle = [&](qint32 eski) -> std::optional<qint32> {
    const auto it = yeniNo.constFind(eski);
    if (it == yeniNo.cend()) return std::nullopt;
    return *it;
  };

  mvx::db::UnitOfWork is(rapor_);
  // The design's rows are removed first, since the new numbers overlap the old ones. Lines and
  // boxes are written back only as TBLSAHA rows; nothing is inserted into TBLCIZGI and TBLKUTU
  // here.
  for (const char* tablo : {"TBLSAHA", "TBLMETIN", "TBLCIZGI", "TBLKUTU", "TBLTOPLAM", "TBLYANSITMA"})
    rapor_.execute(QStringLiteral("DELETE FROM %1 WHERE lngDizaynNo = ?").arg(QLatin1String(tablo)), {d});

  // Section heights (+1 twip) and the page width in millimetres.
  mvx::db::Params p;
  QStringList atamalar;
  for (int i = 0; i < kBolumSayisi; ++i) {
    atamalar << QStringLiteral("%1 = ?").arg(QLatin1String(kYukseklikSutunlari[i]));
    // The order of the parameters must match the placeholders: the heights in section order, then
    // the page width, then the design number for the WHERE.
    p.add(bolumler.yukseklik[size_t(i)] + 1);
  }
  atamalar << QStringLiteral("intSayfaGenisligi = ?");
  p.add(int(std::floor(bolumler.genislik * 10.0 / 567.0 + 0.5)));
  p.add(d);
  rapor_.execute(QStringLiteral("UPDATE TBLDIZAYN SET %1 WHERE lngDizaynNo = ?").arg(atamalar.join(u", ")), p);

  // The renumbered rows are gathered in copies. The working lists must keep the old numbers until
  // the commit, because esle translates from those and a failed statement would otherwise leave
  // lists with mixed numbering.
  QList<clsMetin> metinler;
  for (const clsMetin& m : std::as_const(colMetinler)) {
    if (m.bytSilindi) continue;
    const auto no = esle(m.lngDizaynSahaNo);
    if (!no) continue;
    rapor_.execute(QStringLiteral("INSERT INTO TBLMETIN (lngDizaynNo, lngDizaynSahaNo, txtMetin) VALUES (?, ?, ?)"),
                   {d, *no, m.txtMetin});
    metinler << clsMetin{d, *no, m.txtMetin, 0};
  }
  QList<clsToplam> toplamlar;
  for (const clsToplam& t : std::as_const(colToplamlar)) {
    if (t.bytSilindi) continue;
    const auto no = esle(t.lngDizaynSahaNo);
    if (!no) continue;
    // A reference to no element becomes 0 and prints empty; it is never bound again.
    const qint32 toplanan = esle(t.lngToplanacakSaha).value_or(0);
    rapor_.execute(QStringLiteral("INSERT INTO TBLTOPLAM (lngDizaynNo, lngDizaynSahaNo, bytTip, lngToplanacakSaha) "
                                  "VALUES (?, ?, ?, ?)"),
                   {d, *no, t.bytTip, toplanan});
    toplamlar << clsToplam{d, *no, t.bytTip, toplanan, 0};
  }
  QList<clsYansitma> yansitmalar;
  for (const clsYansitma& y : std::as_const(colYansitmalar)) {
    if (y.bytSilindi) continue;
    const auto detay = esle(y.intDetay);
    if (!detay) continue;
    // -1 stands for no counterpart. A counterpart that was deleted also becomes -1 and the row
    // stays, whereas a missing detail element drops the whole row above.
    const qint16 nakli = y.intNakliYekun < 0 ? qint16(-1) : qint16(esle(y.intNakliYekun).value_or(-1));
    const qint16 sonu = y.intSayfaSonu < 0 ? qint16(-1) : qint16(esle(y.intSayfaSonu).value_or(-1));
    rapor_.execute(QStringLiteral("INSERT INTO TBLYANSITMA (lngDizaynNo, intDetay, intNakliYekun, intSayfaSonu) "
                                  "VALUES (?, ?, ?, ?)"),
                   {d, *detay, nakli, sonu});
    yansitmalar << clsYansitma{d, qint16(*detay), nakli, sonu, 0};
  }
  std::map<qint32, clsSaha> sahalar;
  // The 28 placeholders have to match the columns of kSahaSutunlari and the values bound in the
  // loop below.
  const QString ekle = QStringLiteral("INSERT INTO TBLSAHA (%1) VALUES (%2)")
                           .arg(QLatin1String(kSahaSutunlari), QStringList(28, QStringLiteral("?")).join(u", "));
  for (const auto& [no, eski] : colSahalar) {
    if (eski.bytSilindi) continue;
    clsSaha e = eski;
    e.lngDizaynNo = d;
    // The number is sure to be there: yeniNo was filled from the same map with the same bytSilindi
    // test.
    e.lngDizaynSahaNo = yeniNo.value(no);
    rapor_.execute(ekle, {e.lngDizaynNo, e.lngDizaynSahaNo, e.bytSection, e.bytTip, e.lngSahaNo, e.bytAlignment,
                          e.bytFontBold, e.bytFontItalic, e.txtFontName, e.bytFontSize, e.bytFontUnderline, e.lngHeight,
                          e.lngLeft, e.lngTop, e.bytVerticalAlignment, e.bytVisible, e.lngWidth, e.bytBorderLeft,
                          e.bytBorderRight, e.bytBorderTop, e.bytBorderBottom, e.txtOutputFormat, e.bytDataTip,
                          e.bytTarihFormat, e.bytYaziIle, e.bytSifirla, e.bytSifirGosterme, e.bytEksiGosterme});
    sahalar.emplace(e.lngDizaynSahaNo, e);
  }

  // Screen inputs and formulas are the file's: all of them are written anew.
  rapor_.execute(QStringLiteral("DELETE FROM TBLEKRANGIRIS"));
  // Numbers are written unchanged, unlike those of the elements, because the elements of other
  // designs refer to them through lngSahaNo. The tables are replaced as a whole, so both
  // collections must hold the complete contents of the file before a save.
  for (const clsEkranGirisi& g : std::as_const(colEkranGirisleri))
    rapor_.execute(QStringLiteral("INSERT INTO TBLEKRANGIRIS (lngSiraNo, txtAd, bytTip, txtDeger) VALUES (?, ?, ?, ?)"),
                   {g.lngSiraNo, g.txtAd, g.bytTip, g.txtDeger});
  rapor_.execute(QStringLiteral("DELETE FROM TBLFORMULDETAY"));
  rapor_.execute(QStringLiteral("DELETE FROM TBLFORMULBASLIK"));
  for (const clsFormulBaslik& f : std::as_const(colFormulBasliklari))
    rapor_.execute(QStringLiteral("INSERT INTO TBLFORMULBASLIK (lngFormulNo, txtAd, bytSifirla) VALUES (?, ?, ?)"),
                   {f.lngFormulNo, f.txtAd, f.bytSifirla});
  for (const clsFormulDetay& t : std::as_const(colFormulDetaylari))
    rapor_.execute(QStringLiteral("INSERT INTO TBLFORMULDETAY (lngFormulNo, lngSiraNo, bytTip, dblSahaNo) VALUES (?, ?, ?, ?)"),
                   {t.lngFormulNo, t.lngSiraNo, t.bytTip, t.dblSahaNo});
  is.commit();

  // Only after the commit do the collections take the new numbers, so memory and database agree
  // again. The selection is emptied because the elements may have other numbers now, and the new
  // snapshot makes Degisti false.
  colSahalar = std::move(sahalar);
  colMetinler = metinler;
  colToplamlar = toplamlar;
  colYansitmalar = yansitmalar;
  colSecilenler.clear();
  KaydedilmisSay();
}

QString DizaynDeposu::DizaynAdi(qint32 no) const {
  return rapor_.lookup(QStringLiteral("SELECT txtDizaynAd FROM TBLDIZAYN WHERE lngDizaynNo = ?"), {no}).toString();
}

namespace {
// max() returns a row even when nothing matches, with Null in it, so both tests are needed. With
// stored numbers 3 and 7, a lower bound of 5 gives 7 and one of 8 gives no value.
std::optional<qint32> enBuyuk(const mvx::db::Database& db, const QString& sorgu, qint32 enAz) {
  const QVariant v = db.lookup(sorgu, {enAz});
  if (!v.isValid() || v.isNull()) return std::nullopt;
  return qint32(v.toLongLong());
}
}  // namespace

// Asks the stored table, not colFormulBasliklari, so formulas added since the last save are not
// counted.
std::optional<qint32> DizaynDeposu::KayitliEnBuyukFormulNo(qint32 enAz) const {
  return enBuyuk(rapor_, QStringLiteral("SELECT max(lngFormulNo) FROM TBLFORMULBASLIK WHERE lngFormulNo >= ?"), enAz);
}

std::optional<qint32> DizaynDeposu::KayitliEnBuyukEkranGirisNo(qint32 enAz) const {
  return enBuyuk(rapor_, QStringLiteral("SELECT max(lngSiraNo) FROM TBLEKRANGIRIS WHERE lngSiraNo >= ?"), enAz);
}

// The type is part of the question because lngSahaNo is numbered separately per type: formula 3
// and screen input 3 are different things. Only saved elements are seen, and the design given is
// left out, so its own use has to be checked in colSahalar.
bool DizaynDeposu::BaskaDizayndaKullaniliyor(qint32 dizaynNo, qint32 sahaNo, int tip) const {
  return rapor_
      .lookup(QStringLiteral("SELECT 1 FROM TBLSAHA WHERE lngDizaynNo <> ? AND lngSahaNo = ? AND bytTip = ?"),
              {dizaynNo, sahaNo, tip})
      .isValid();
}

}  // namespace Dizayn
