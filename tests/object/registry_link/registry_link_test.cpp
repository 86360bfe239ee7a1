/*
 * Checks that a class from a linked library is found by its registered name and creates an object
 * whose record, base class name and schema match.
 */
#include "object/CObject.h"

#include <gtest/gtest.h>
#include <memory>

namespace registry_link_test {

TEST(RegistryLink, ClassesOfALinkedLibraryAreCreatedByName)
{
    CRuntimeClass* cls = CRuntimeClass::FromName("CObList");
    ASSERT_NE(cls, nullptr) << "the library's registrations were dropped by the linker";
    std::unique_ptr<CObject> object(cls->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), cls);
    EXPECT_EQ(cls->getBaseClassName(), "CObject");
    EXPECT_EQ(cls->schema(), 0);
}

} // namespace registry_link_test
