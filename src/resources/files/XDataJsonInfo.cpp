/*
 * Describes the manifest records to the reflection layer, member by member, each under a text
 * spelled exactly like the member. The file and zip records are also published under a full name
 * with an empty constructor, so that scripts can create them; the head, the manifests and the
 * update records get neither. Both manifest types name XDataJsonHead as their base, so the head's
 * members are described in one place.
 */
#include "resources/files/XDataJsonInfo.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void XDataJsonFileInfo::Describe(Engine::Class<XDataJsonFileInfo>& c) {
  c.Publish("XFrameWork.XDataJsonFileInfo");
  c.Constructor<>();
  c.Field<&XDataJsonFileInfo::name>("name");
  c.Field<&XDataJsonFileInfo::data>("data");
  c.Field<&XDataJsonFileInfo::hash>("hash");
  c.Field<&XDataJsonFileInfo::size>("size");
  c.Field<&XDataJsonFileInfo::lang>("lang");
  c.Field<&XDataJsonFileInfo::partId>("partId");
  c.Field<&XDataJsonFileInfo::partValue>("partValue");
  c.Field<&XDataJsonFileInfo::groupId>("groupId");
}
ENGINE_CLASS(XDataJsonFileInfo);

// A zip has `fileCount` where a file record has `hash` and `groupId`, so code that handles both
// cannot count on the same members.
void XDataJsonZipInfo::Describe(Engine::Class<XDataJsonZipInfo>& c) {
  c.Publish("XFrameWork.XDataJsonZipInfo");
  c.Constructor<>();
  c.Field<&XDataJsonZipInfo::name>("name");
  c.Field<&XDataJsonZipInfo::data>("data");
  c.Field<&XDataJsonZipInfo::size>("size");
  c.Field<&XDataJsonZipInfo::lang>("lang");
  c.Field<&XDataJsonZipInfo::partId>("partId");
  c.Field<&XDataJsonZipInfo::partValue>("partValue");
  c.Field<&XDataJsonZipInfo::fileCount>("fileCount");
}
ENGINE_CLASS(XDataJsonZipInfo);

void XDataJsonHead::Describe(Engine::Class<XDataJsonHead>& c) {
  c.Field<&XDataJsonHead::appVer>("appVer");
  c.Field<&XDataJsonHead::resVer>("resVer");
  c.Field<&XDataJsonHead::resKey>("resKey");
  c.Field<&XDataJsonHead::resTime>("resTime");
  c.Field<&XDataJsonHead::restart>("restart");
  c.Field<&XDataJsonHead::fileCount>("fileCount");
  c.Field<&XDataJsonHead::firstCount>("firstCount");
  c.Field<&XDataJsonHead::dataTotalSize>("dataTotalSize");
}
ENGINE_CLASS(XDataJsonHead);

// Lists just what the package's manifest adds. A member moved between this struct and the head has
// to move between the two Describe methods as well.
void XDataJsonInfo::Describe(Engine::Class<XDataJsonInfo, XDataJsonHead>& c) {
  c.Field<&XDataJsonInfo::partId>("partId");
  c.Field<&XDataJsonInfo::partValue>("partValue");
  c.Field<&XDataJsonInfo::targetValue>("targetValue");
  c.Field<&XDataJsonInfo::updateType>("updateType");
  c.Field<&XDataJsonInfo::zips>("zips");
  c.Field<&XDataJsonInfo::files>("files");
  c.Field<&XDataJsonInfo::extracts>("extracts");
}
ENGINE_CLASS(XDataJsonInfo);

// Carries both `file` and `name`, but no language, part or group, so it cannot stand in for an
// XDataJsonFileInfo.
void XDataJsonFileUpdateInfo::Describe(Engine::Class<XDataJsonFileUpdateInfo>& c) {
  c.Field<&XDataJsonFileUpdateInfo::file>("file");
  c.Field<&XDataJsonFileUpdateInfo::name>("name");
  c.Field<&XDataJsonFileUpdateInfo::data>("data");
  c.Field<&XDataJsonFileUpdateInfo::hash>("hash");
  c.Field<&XDataJsonFileUpdateInfo::size>("size");
}
ENGINE_CLASS(XDataJsonFileUpdateInfo);

void XDataJsonUpdateInfo::Describe(Engine::Class<XDataJsonUpdateInfo, XDataJsonHead>& c) {
  c.Field<&XDataJsonUpdateInfo::files>("files");
}
ENGINE_CLASS(XDataJsonUpdateInfo);

}  // namespace XFrameWork
