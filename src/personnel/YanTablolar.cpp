#include "personnel/YanTablolar.h"

#include <vector>

#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"

namespace Personel {

namespace db = mvx::db;

bool SendikaDrOku(const db::Database& d, int siraNo) {
  const QVariant v =
      d.lookup(QStringLiteral("SELECT Sendika_Dr FROM Personel_Sendika_Aidat WHERE Per_Sira_No = ? LIMIT 1"), {siraNo});
  if (!v.isValid()) return true;
  return MGenel::NullToTrimmedString(v) == QLatin1String("1");
}

void SendikaDrYaz(const db::Database& d, int siraNo, bool aliyor) {
  const QString deger = aliyor ? QStringLiteral("1") : QStringLiteral("0");
  db::UnitOfWork is(d);
  const QVariant var =
      d.lookup(QStringLiteral("SELECT rowid FROM Personel_Sendika_Aidat WHERE Per_Sira_No = ? LIMIT 1"), {siraNo});
  if (var.isValid())
    d.execute(QStringLiteral("UPDATE Personel_Sendika_Aidat SET Sendika_Dr = ? WHERE rowid = ?"), {deger, var});
  else
    d.execute(QStringLiteral("INSERT INTO Personel_Sendika_Aidat (Per_Sira_No, Sendika_Dr) VALUES (?, ?)"),
              {siraNo, deger});
  is.commit();
}

namespace {

#define MVX_ALAN(uye) \
  db::RecordBinding<TerfiBilgileri>::Field { QStringView(u"" #uye), &TerfiBilgileri::uye }

const std::vector<db::RecordBinding<TerfiBilgileri>::Field> kTerfiAlanlari = {
    MVX_ALAN(Per_Sira_No),          MVX_ALAN(Per_Ad_Soyad),         MVX_ALAN(Per_Fiili_Bas_Tar),
    MVX_ALAN(Per_Emekli_Bas_Tar),   MVX_ALAN(Per_Kidem_Bas_Tar),    MVX_ALAN(Per_Terfi_Tar_Fiili),
    MVX_ALAN(Per_Terfi_Tar_Emekli), MVX_ALAN(Per_Terfi_Tar_Kidem),  MVX_ALAN(Per_YUnvan),
    MVX_ALAN(Per_YDerece),          MVX_ALAN(Per_YKademe),          MVX_ALAN(Per_YEmekli_Derece),
    MVX_ALAN(Per_YEmekli_Kademe),   MVX_ALAN(Per_YGosterge),        MVX_ALAN(Per_YEkgosterge),
    MVX_ALAN(Per_YEmekli_Gosterge), MVX_ALAN(Per_YEmekli_Ekgosterge), MVX_ALAN(Per_YKidemYili),
    MVX_ALAN(Per_Terfi_Kodu),       MVX_ALAN(Per_TerfiBitisVar)};

#undef MVX_ALAN

}  // namespace

const db::RecordBinding<TerfiBilgileri>& TerfiBaglantisi() {
  static const db::RecordBinding<TerfiBilgileri> b(QStringLiteral("Personel_Terfi_Bilgileri"), kTerfiAlanlari,
                                                   mvx::common::KayitOkuyuculari());
  return b;
}

std::optional<TerfiBilgileri> TerfiBilgileriOku(const db::Database& d, int siraNo) {
  auto k = TerfiBaglantisi().read(d, {{u"Per_Sira_No", siraNo}});
  if (k) k->Per_Sira_No = siraNo;
  return k;
}

void TerfiBilgileriYaz(const db::Database& d, const TerfiBilgileri& k, const QStringList& sutunlar) {
  TerfiBaglantisi().write(d, k, sutunlar, {{u"Per_Sira_No", k.Per_Sira_No}}, db::MissingColumn::Skip);
}

const QStringList& YeniTerfiSutunlari() {
  static const QStringList s{
      QStringLiteral("Per_Ad_Soyad"),         QStringLiteral("Per_Fiili_Bas_Tar"),
      QStringLiteral("Per_Emekli_Bas_Tar"),   QStringLiteral("Per_Kidem_Bas_Tar"),
      QStringLiteral("Per_Terfi_Tar_Fiili"),  QStringLiteral("Per_Terfi_Tar_Emekli"),
      QStringLiteral("Per_Terfi_Tar_Kidem"),  QStringLiteral("Per_YUnvan"),
      QStringLiteral("Per_YDerece"),          QStringLiteral("Per_YKademe"),
      QStringLiteral("Per_YEmekli_Derece"),   QStringLiteral("Per_YEmekli_Kademe"),
      QStringLiteral("Per_YGosterge"),        QStringLiteral("Per_YEkgosterge"),
      QStringLiteral("Per_YEmekli_Gosterge"), QStringLiteral("Per_YEmekli_Ekgosterge"),
      QStringLiteral("Per_YKidemYili")};
  return s;
}

QString TerfiTarihiMetni(const QDate& tarih, int yil) {
  if (!tarih.isValid()) return {};
  QDate d(yil, tarih.month(), tarih.day());
  if (!d.isValid()) d = QDate(yil, tarih.month(), tarih.day() - 1);  // 29 February
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

std::optional<QDate> TerfiTarihiOku(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty()) return std::nullopt;
  QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
  if (!d.isValid()) return std::nullopt;
  return d;
}

}  // namespace Personel
